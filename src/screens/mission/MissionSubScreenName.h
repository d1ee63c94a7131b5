#pragma once

#include <string_view>

/// The screens of the mission navigator. Each id is also the type of the event with which a screen asks for that one.
namespace qm::MissionSubScreenName {

constexpr std::string_view INTRO = "introScreen";
constexpr std::string_view COMPASS = "compassScreen";
constexpr std::string_view BEFORE_CATCH_ITEM = "beforeCatchItem";
constexpr std::string_view CATCH_ITEM = "catchItemScreen";
constexpr std::string_view ITEM_COLLECTED = "itemCollectedScreen";

} // namespace qm::MissionSubScreenName
