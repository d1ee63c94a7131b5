/*
 * Follows a far-west score to the social network and to the content server. The Sharing tests feed
 * dialog outcomes to a faked network and compare events, analytics, storage and alerts.
 * SharingSteps runs two commands on their own. The Upload tests speak real HTTP to a loopback
 * server, where a login has to succeed before the score is posted as a node.
 */
#include "base/context/Command.h"
#include "base/files/FileUtils.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "screens/runner/sharing/CheckPermissionsCommand.h"
#include "screens/runner/sharing/CreateSessionCommand.h"
#include "screens/runner/sharing/SaveGameDataEvent.h"
#include "screens/runner/sharing/ShareGameOnFacebookEvent.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>
#include <ostream>

namespace qm {
namespace {

using namespace testing;

/// Starts from a far-west record of 480 points.
class WithRecord : public Journey {
protected:
    void launchWithRecord(const TestPhone::Options& options = {}) {
        launchToHome(options);
        std::tm end{};
        strptime("2018-07-03 21:05:09", "%F %T", &end);
        // Lets mktime work out daylight saving for that local time; the zero from the initialiser
        // would claim standard time and could shift the hour. Upload expects the same 21:05:09 in
        // the posted date.
        end.tm_isdst = -1;
        game = std::make_shared<GameStatisticsVO>();
        game->gameId = MissionId::FARWEST;
        game->score = 480;
        game->gameEndTimestamp = 1000.0 * static_cast<double>(std::mktime(&end));
        phone.get<StatisticsModel>().registerGameStatistics(game);
    }

    // Reads storage and not the model, so a check on it shows that a change was really saved.
    Value storedRecord() {
        return phone.get<SecureLocalStorageService>().loadObject("Statistics")["topGamesByGameId"]["farwest"];
    }

    // The registered object itself, which the tests also send in their events and read results
    // from.
    std::shared_ptr<GameStatisticsVO> game;
    Owner listener;
};

struct ShareCase {
    const char* name;
    /// None for a dialog that cannot be shown.
    std::optional<ShareOutcome> outcome;
    // Covers the SHARED event, the analytics event and the stored flag, which must agree.
    bool shared;
    bool alert;
};

// For the test's output, which would otherwise show the bytes.
void PrintTo(const ShareCase& shareCase, std::ostream* out) {
    *out << shareCase.name;
}

class Sharing : public WithRecord, public WithParamInterface<ShareCase> {};

TEST_P(Sharing, OnlyTheDialogsFirstOutcomeCounts) {
    const ShareCase& expected = GetParam();
    FakeSocialNetwork& network = phone.device.socialNetwork;
    network.canShowShareDialog = expected.outcome.has_value();
    network.shareOutcome = expected.outcome;
    // Both failed cases are expected to log their code, including the one that counts as shared.
    if (expected.outcome && expected.outcome->kind == ShareOutcome::FAILED) {
        expectError("event.errorCode: " + std::to_string(expected.outcome->errorCode));
    }
    launchWithRecord();
    int sharedEvents = 0;
    listener.listen(phone.get<EventBus>(), ShareGameOnFacebookEvent::SHARED, [&] { ++sharedEvents; });

    phone.get<EventBus>().dispatchEvent(ShareGameOnFacebookEvent::share(game, std::make_shared<Bitmap>(2, 2)));
    phone.wait(1);
    // A second outcome with a post id would pass for a success. In the cancelled case, for
    // example, it would raise sharedEvents from 0 to 1 if it were still heard.
    network.shareFinished.dispatch({.postId = "late"});

    const std::vector<std::string> analytics = network.eventNames();
    EXPECT_EQ(sharedEvents, expected.shared ? 1 : 0);
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "runnerGameSharedOnFacebook"), sharedEvents);
    EXPECT_EQ(storedRecord()["sharedOnFacebook"], expected.shared);
    EXPECT_EQ(phone.sees("Error sharing on Facebook"), expected.alert);
}

// A completed dialog counts only with a post id, so "12" is shared and an empty id is not. Error 1
// counts as shared without an alert, while error 2 and a missing dialog alert the player.
INSTANTIATE_TEST_SUITE_P(, Sharing,
                         Values(ShareCase{"Posted", ShareOutcome{ShareOutcome::COMPLETED, "12"}, true, false},
                                ShareCase{"NoPost", ShareOutcome{ShareOutcome::COMPLETED, ""}, false, false},
                                ShareCase{"Cancelled", ShareOutcome{ShareOutcome::CANCELLED, ""}, false, false},
                                ShareCase{"UnknownError", ShareOutcome{ShareOutcome::FAILED, "", 1}, true, false},
                                ShareCase{"OtherError", ShareOutcome{ShareOutcome::FAILED, "", 2}, false, true},
                                ShareCase{"NoDialog", std::nullopt, false, true}),
                         [](const auto& test) { return test.param.name; });

class SharingSteps : public Journey {
protected:
    template <class Step>
    bool succeeds() {
        // Empty until the step answers, so that an answer of false is told apart from none. The
        // step is held in a local through the wait, because it may answer later than run()
        // returns.
        std::optional<bool> result;
        const Owned<Command> step = Command::create<Step>(std::make_shared<Injector>(phone.app().injector()));
        step->run([&](bool success) { result = success; });
        phone.waitUntil([&] { return result.has_value(); });
        return *result;
    }
};

TEST_F(SharingSteps, SigningInAndReadingThePermissionsReportWhatTheNetworkSays) {
    launchToHome();
    FakeSocialNetwork& network = phone.device.socialNetwork;
    network.signInSucceeds = false;
    EXPECT_FALSE(succeeds<CreateSessionCommand>());
    EXPECT_THAT(network.requestedPermissions, ElementsAre("public_profile", "email"));
    // Signing in is still set to fail, so this success must come from the session that already
    // exists.
    network.signedIn = true;
    EXPECT_TRUE(succeeds<CreateSessionCommand>());

    EXPECT_FALSE(succeeds<CheckPermissionsCommand>());
    // An empty list is still an answer: the step reports whether the permissions could be read,
    // not what they are. Before this line there was no reply, and the step failed.
    network.graphReplies["/me/permissions"] = R"({"data": []})";
    EXPECT_TRUE(succeeds<CheckPermissionsCommand>());
    network.supported = false;
    EXPECT_FALSE(succeeds<CheckPermissionsCommand>());
}

constexpr const char* LOGIN_PATH = "/connect/user/login";
constexpr const char* NODE_PATH = "/connect/node";
// The session name and id come back as the cookie SESS1=cookie-value, and the token as the
// X-CSRF-Token header. The three values are easy to search for in the log.
constexpr const char* GOOD_LOGIN = R"({"session_name": "SESS1", "sessid": "cookie-value", "token": "token-value"})";

class Upload : public WithRecord {
protected:
    // The replies, the address, the account and the certificate are in place before the app
    // starts, so that whatever the launch asks for finds an answer.
    void SetUp() override {
        reply("/connect/node/109343", FileUtils::readUTFBytesFromFile("build/app/data/map.json"));
        reply("/hotspot.json", FileUtils::readUTFBytesFromFile("build/app/data/hotspots.json"));
        phone.useServer(server.url());
        phone.settings.writer = {"writer", "password-value"};
        launchWithRecord({.realHttp = true, .certificates = server.certificate()});
    }

    void reply(const std::string& path, const std::string& body, int status = 200) {
        // The body and status are captured by value because the handler runs after this call has
        // returned. Tests call reply() again for a path to change its answer.
        server.on(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    /// Answers whether "saved" reports success.
    bool upload() {
        std::optional<bool> succeeded;
        // The callback refers to a local variable, so its listener is tied to an owner that ends
        // with the same call. It is added before the dispatch so as not to miss a quick answer.
        const Owner waiting;
        waiting.listen<SaveGameDataEvent>(phone.get<EventBus>(), SaveGameDataEvent::SAVED,
                                          [&](const SaveGameDataEvent& saved) { succeeded = !saved.error; });
        phone.get<EventBus>().dispatchEvent(SaveGameDataEvent::save(game));
        phone.waitUntil([&] { return succeeded.has_value(); });
        return *succeeded;
    }

    std::vector<httplib::Request> posts(const std::string& path) const {
        std::vector<httplib::Request> found = server.requests();
        // The path must match in full, so "/connect/node/109343" does not count as a post to
        // NODE_PATH.
        std::erase_if(found, [&](const auto& request) { return request.method != "POST" || request.path != path; });
        return found;
    }

    LoopbackServer server;
};

TEST_F(Upload, LogsInOnceAndPostsTheNode) {
    reply(LOGIN_PATH, GOOD_LOGIN);
    reply(NODE_PATH, R"({"nid": "123"})");
    ASSERT_TRUE(upload());
    // The server sent the id as the string "123", and it is stored as a number.
    EXPECT_EQ(storedRecord()["nodeId"], 123);
    ASSERT_TRUE(upload());

    // The second upload reuses the session of the first, hence one login for two nodes.
    ASSERT_THAT(posts(LOGIN_PATH), SizeIs(1));
    // Compared as text, so the order of the keys and the spacing matter here; the node below is
    // compared as parsed JSON, where they don't.
    EXPECT_EQ(posts(LOGIN_PATH)[0].body, R"({"username":"writer","password":"password-value","language":"en"})");
    ASSERT_THAT(posts(NODE_PATH), SizeIs(2));
    for (const httplib::Request& post : posts(NODE_PATH)) {
        EXPECT_EQ(post.get_header_value("Cookie"), "SESS1=cookie-value");
        EXPECT_EQ(post.get_header_value("X-CSRF-Token"), "token-value");
        EXPECT_EQ(Value::parse(post.body), Value::parse(R"({
            "type": "game",
            "title": "Top score in Quillmont Mission: 480 points!",
            "field_score": {"und": [{"value": 480}]},
            "field_games_played": {"und": [{"value": 1}]},
            "field_date": {"und": [{"value": {"date": "07/03/2018 - 21:05:09"}}]},
            "field_mission_term": {"und": [2]},
            "field_device_id": {"und": [{"value": "test-phone"}]},
            "language": "en"})"));
    }
    EXPECT_THAT(phone.log.lines, Each(Not(ContainsRegex("(password|cookie|token)-value"))));
}

TEST_F(Upload, AnUnusableLoginInstallsNothingAndIsTriedAgain) {
    expectError("holds no login");
    expectError("line break");
    expectError("Error while loading data from server");
    // The body is a good login, so the status alone must be enough to refuse it.
    reply(LOGIN_PATH, GOOD_LOGIN, 401);
    EXPECT_FALSE(upload());
    // The replies lack one field each, are null, or hold a token with a line break. In the raw
    // string \r\n is a JSON escape that becomes a break once parsed, and in a header it would
    // begin a line of its own.
    for (const char* login : {R"({"sessid": "a", "token": "b"})", R"({"session_name": "a", "token": "b"})",
                              R"({"session_name": "a", "sessid": "b"})", "null",
                              R"({"session_name": "a", "sessid": "b", "token": "c\r\nHost: elsewhere"})"}) {
        reply(LOGIN_PATH, login);
        EXPECT_FALSE(upload()) << login;
    }
    EXPECT_THAT(posts(NODE_PATH), IsEmpty());

    reply(LOGIN_PATH, GOOD_LOGIN);
    reply(NODE_PATH, R"({"nid": 5})");
    EXPECT_TRUE(upload());
    // Had a refused login left its session behind, the next login would carry it in these headers.
    for (const httplib::Request& login : posts(LOGIN_PATH)) {
        EXPECT_FALSE(login.has_header("Cookie") || login.has_header("X-CSRF-Token"));
    }
}

TEST_F(Upload, ANodeThatTheServerDoesNotNameIsAFailure) {
    expectError("names no node");
    expectError("Error while loading data from server");
    // A mark that both failures must leave alone: the first reply has no nid, and the second has
    // one but comes with status 500.
    game->nodeId = 9;
    // Counted after the launch has stored its record, so any later write belongs to the uploads.
    const int writes = phone.device.store.writes;
    reply(LOGIN_PATH, GOOD_LOGIN);
    reply(NODE_PATH, R"({"uri": "somewhere"})");
    EXPECT_FALSE(upload());
    reply(NODE_PATH, R"({"nid": 5})", 500);
    EXPECT_FALSE(upload());
    EXPECT_EQ(game->nodeId, 9);
    EXPECT_EQ(phone.device.store.writes, writes);
}

} // namespace
} // namespace qm
