/*
 * Plays a social network by keeping a record on disk. What the app reports is appended to a log as
 * one JSON object a line, each stamped with the run loop's time. Answers to signing in, graph
 * requests and sharing are posted to the run loop instead of being given inside the call.
 */
#include "hosts/desktop/phone/FileSocialNetwork.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/value/Json.h"
#include "engine/gpu/BitmapCodec.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace qm {

void FileSocialNetwork::initialiseApp(const std::string& appId) {
    append({{"appId", appId}});
}

void FileSocialNetwork::setUserId(const std::string& id) {
    append({{"userId", id}});
}

void FileSocialNetwork::setUserProperties(const Value& properties) {
    append({{"userProperties", properties}});
}

void FileSocialNetwork::logEvent(const std::string& name, const Value& parameters) {
    append({{"event", name}, {"parameters", parameters}});
}

void FileSocialNetwork::signIn(const std::vector<std::string>&) {
    RunLoop::current().post(*this, [this] {
        _signedIn = true;
        signInFinished.dispatch(true);
    });
}

bool FileSocialNetwork::requestGraph(const std::string&, const std::vector<std::string>&, GraphHandler handler) {
    RunLoop::current().post(*this, [handler] { handler(nullptr, {.message = "The simulated phone has no profile"}); });
    return true;
}

bool FileSocialNetwork::sharePhoto(const Bitmap& photo) {
    // One number names the post, the file and the log entry, so they can be matched: a timestamp
    // of 1234.6 gives the post "1235" and "shared-1235.png".
    const std::string postId = fmt::format("{:.0f}", RunLoop::current().timestamp());
    const std::string name = "shared-" + postId + ".png";
    try {
        FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(photo), _folder / name);
    } catch (const std::exception& problem) {
        error(problem.what());
        // A failed write leaves no log line and announces nothing; the return value is the answer.
        return false;
    }
    append({{"shared", name}});
    RunLoop::current().post(*this, [this, postId] { shareFinished.dispatch({.postId = postId}); });
    return true;
}

void FileSocialNetwork::append(Value line) const {
    line["time"] = static_cast<std::int64_t>(RunLoop::current().timestamp());
    std::error_code ignored;
    // A folder that cannot be made does not throw here. It shows when the file fails to open,
    // which ends in the warning.
    std::filesystem::create_directories(_folder, ignored);
    // The file is opened anew for each line, and `std::endl` flushes, so a failed write is seen by
    // this test.
    if (!(std::ofstream(_folder / "events.jsonl", std::ios::app) << Json::write(line) << std::endl)) {
        warning("Cannot write into", _folder.string());
    }
}

} // namespace qm
