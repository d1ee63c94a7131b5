/*
 * Fills the runner's tuning from its defaults, then from a stored record when debugging is
 * enabled, and writes it back on request. Plain fields go through the properties registered in the
 * constructor, while the points are read and written here by way of one shared table.
 */
#include "model/runner/RunnerGameSettingsVO.h"

#include "base/DebugSettings.h"
#include "base/value/Conversions.h"
#include "services/storage/SecureLocalStorageService.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* RECORD_NAME = "RunnerGameSettings";

// Both fromObject() and toObject() walk this table, so a new point needs only one entry here to be
// read and written under the same key.
constexpr std::pair<const char*, Point RunnerGameSettingsVO::*> POINTS[] = {
    {"gravity", &RunnerGameSettingsVO::gravity},
    {"playerJumpImpulse", &RunnerGameSettingsVO::playerJumpImpulse},
    {"playerAirJumpImpulse", &RunnerGameSettingsVO::playerAirJumpImpulse},
    {"playerHitImpulse", &RunnerGameSettingsVO::playerHitImpulse},
};

std::string levelFolderOn(std::string_view server) {
    constexpr std::string_view SCHEME_END = "://";
    const std::size_t schemeLength = server.find(SCHEME_END);
    server.remove_prefix(schemeLength == std::string_view::npos ? 0 : schemeLength + SCHEME_END.size());
    return "http://" + std::string(server) + "/sites/default/files/leveltest";
}

} // namespace

RunnerGameSettingsVO::RunnerGameSettingsVO(SecureLocalStorageService& storage, const BuildSettings& build)
    : dataURL(levelFolderOn(build.server)), _storage(storage) {
    addSharedProperty("playerSpeed", &RunnerGameSettingsVO::playerSpeed);
    addSharedProperty("playerMass", &RunnerGameSettingsVO::playerMass);
    addSharedProperty("playerWidth", &RunnerGameSettingsVO::playerWidth);
    addSharedProperty("playerHeight", &RunnerGameSettingsVO::playerHeight);
    addSharedProperty("playerSlideSpeedMultiplier", &RunnerGameSettingsVO::playerSlideSpeedMultiplier);
    addSharedProperty("dataURL", &RunnerGameSettingsVO::dataURL);
    addSharedProperty("useRemoteData", &RunnerGameSettingsVO::useRemoteData);
    // This comes last, so that the properties are registered and a stored dataURL can replace the
    // one made from the build's server.
    load();
}

void RunnerGameSettingsVO::load() {
    if (DebugSettings::DEBUG_ENABLED) {
        fromObject(_storage.loadObject(RECORD_NAME));
    }
}

void RunnerGameSettingsVO::save() const {
    _storage.saveObject(RECORD_NAME, toObject());
}

void RunnerGameSettingsVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    for (const auto& [key, field] : POINTS) {
        // A point that is missing or not an object keeps its present value.
        if (const Value& point = member(source, key); point.is_object()) {
            this->*field = {numberOf(member(point, "x")), numberOf(member(point, "y"))};
        }
    }
}

Value RunnerGameSettingsVO::toObject() const {
    Value record = ValueObject::toObject();
    for (const auto& [key, field] : POINTS) {
        record[key] = {{"x", (this->*field).x}, {"y", (this->*field).y}};
    }
    return record;
}

} // namespace qm
