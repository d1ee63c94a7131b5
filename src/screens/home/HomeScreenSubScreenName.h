#pragma once

#include <string_view>

/// The screens of the home navigator. Each id is also the type of the event with which a screen asks for that one.
namespace qm::HomeScreenSubScreenName {

constexpr std::string_view MISSION_SELECTOR = "missionSelector";
constexpr std::string_view MENU = "menu";
constexpr std::string_view LOADER = "loader";
constexpr std::string_view SETTINGS = "settings";
constexpr std::string_view LEGAL_MENTIONS = "legalMentions";
constexpr std::string_view DEBUG_MENU = "debugMenu";
constexpr std::string_view SLIDES_2018 = "slides2018";
constexpr std::string_view GAME_HELP = "gameHelp";
constexpr std::string_view MAPS = "maps";
constexpr std::string_view NEW_MAP = "newMap";
constexpr std::string_view MAP = "map";

} // namespace qm::HomeScreenSubScreenName
