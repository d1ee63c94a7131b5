/*
 * Builds the body of a POST to "connect/node" from a game's mission, score and date. The helpers
 * wrap each "field_" entry in the nested form the server expects, while the type and the title
 * stay plain.
 */
#include "screens/runner/sharing/CreateGameNodeRequest.h"

#include "model/analytics/FacebookService.h"
#include "services/locale/Translate.h"

namespace qm {

namespace {

/// The server keeps each field as a list for each language; "und" stands for no language in particular.
Value fieldOf(Value item) {
    return {{"und", Value::array({std::move(item)})}};
}

// A score of 1200 becomes {"und": [{"value": 1200}]}. The mission term goes through fieldOf()
// directly, without the "value" level.
Value valueFieldOf(Value value) {
    return fieldOf({{"value", std::move(value)}});
}

Value nodeOf(MissionId gameId, int score, Date date) {
    // The device id may be absent. The field is still sent then, with an empty Value in it.
    const std::optional<std::string>& deviceId = FacebookService::deviceId();
    return {
        {"type", "game"},
        {"title", _("Top score in Quillmont Mission: ${score} points!", {{"score", score}})},
        {"field_score", valueFieldOf(score)},
        {"field_games_played", valueFieldOf(1)},
        {"field_date", valueFieldOf({{"date", formatDate(date, "MM/dd/yyyy - HH:mm:ss")}})},
        {"field_mission_term", fieldOf(MissionId::toServerValue(gameId))},
        {"field_device_id", valueFieldOf(deviceId ? Value(*deviceId) : Value())},
    };
}

} // namespace

CreateGameNodeRequest::CreateGameNodeRequest(MissionId gameId, int score, Date date)
    : ServerRequestLocalized("connect/node", "POST", nodeOf(gameId, score, date)) {}

} // namespace qm
