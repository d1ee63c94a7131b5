#pragma once

/// The names of the app's fonts. content/fonts says which typeface stands behind each.
namespace qm::Fonts {

// TrueType fonts, there from launch on.
constexpr const char* AGENCY = "Agency";
constexpr const char* LEAGUE_GOTHIC = "LeagueGothic";
constexpr const char* ANIME_ACE = "AnimeAce";

// Distance-field fonts. They come with the app's assets; `HELSINKI` comes with those of a runner game.
constexpr const char* HELSINKI = "Helsinki";
constexpr const char* SUBACCUZ_REGULAR = "Subaccuz-Regular";
constexpr const char* AGENCY_FB = "AgencyFB";
constexpr const char* AGENCY_FB_BOLD = "AgencyFB-Bold";
constexpr const char* LEAGUE_GOTHIC_REGULAR = "LeagueGothic-Regular";

} // namespace qm::Fonts
