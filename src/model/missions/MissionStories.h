#pragma once

#include <array>
#include <span>
#include <string_view>

namespace qm {

/// What a mission's character says, from the call for help to the farewell.
///
/// Every text is an English message id, still to be translated. It is HTML for the speech bubble, and
/// most begin with a headline whose colour is the token `color` (six hexadecimal digits).
struct MissionStory {
    /// The value of the mission's id, such as "farwest".
    std::string_view mission;
    /// The pages shown before the first compass.
    std::array<std::string_view, 2> startMessages;
    /// The comment on each item once it is caught, in the order of play.
    std::array<std::string_view, 8> itemMessages;
    /// Follows the last item's message.
    std::string_view finishMessage;
};

/// The stories of the six themed missions, in catalogue order.
std::span<const MissionStory> missionStories();

} // namespace qm
