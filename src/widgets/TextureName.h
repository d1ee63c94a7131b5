/*
 * Holds the keys under which textures are looked up, and declares the functions that build such
 * keys for a mission or its items. A constant ending in "0000" is a whole name, one called a
 * prefix covers the frames of an animation, and the symbols listed for getMission are completed by
 * it. The values must match the atlases letter for letter, while a constant may be renamed freely.
 */
#pragma once

#include <string>
#include <string_view>

namespace qm {
// Forward declarations are enough, as the functions take both types by reference. Files that only
// need the constants are thus spared the mission model.
class MissionId;
struct MissionItemVO;
} // namespace qm

/// The names that the atlases give their textures: the folders and the symbol joined by "$", then a frame number of
/// four digits. The frames of an animation share a prefix.
namespace qm::TextureName {

/// A picture that each mission has its own version of, such as `MISSION_CHARACTER`.
std::string getMission(const MissionId& id, std::string_view textureName);
// The item's id serves as the symbol and its own mission as the folder, so a new item needs a
// picture named after its id. The result is a new string: keep it as a std::string, since a
// string_view of the returned temporary would dangle after the statement.
std::string getMissionItem(const MissionItemVO& item);
/// What stands in an item's slot until it is caught.
std::string getMissionItemOutline(const MissionItemVO& item);

/// The frame number of a still picture.
constexpr std::string_view POSTFIX = "0000";

// The preloader.
constexpr std::string_view LOGO = "preloader$Logo0000";
// These literals spell out their frame number and do not use `POSTFIX`. Changing `POSTFIX` alters
// only what getMission builds, and the constants would have to be changed by hand.
constexpr std::string_view PRELOADER_THUMB = "preloader$preloader_thumb0000";
// The spark of ItemCollectedParticleSystem, so a change to this picture shows in every such burst
// as well.
constexpr std::string_view PRELOADER_THUMB_PARTICLE = "preloader$preloader_thumb_particle0000";
constexpr std::string_view PRELOADER_TRACK_BACKGROUND = "preloader$preloader_track_background0000";
constexpr std::string_view PRELOADER_TRACK_COLOR = "preloader$preloader_track_color0000";

// The home screens.
constexpr std::string_view BACK_BUTTON = "homeScreen$BackButton0000";
// MissionSelectorScreenButton stretches this face and the blue, grey and orange ones with a single
// grid, whose middle runs from 50 to 53 across and from 28 to 31 down. A new picture for any of
// the four must keep its studs and edges outside that middle.
constexpr std::string_view HOME_SCREEN_BUTTON_GREEN = "homeScreen$HomeScreenButtonGreen0000";
constexpr std::string_view HOME_SCREEN_BUTTON_BLUE = "homeScreen$HomeScreenButtonBlue0000";
// Takes the place of the button's own colour while it is locked.
constexpr std::string_view HOME_SCREEN_BUTTON_GREY = "homeScreen$HomeScreenButtonGrey0000";
constexpr std::string_view HOME_SCREEN_BUTTON_ORANGE = "homeScreen$HomeScreenButtonOrange0000";
// Laid over the grey face with its middle on the top edge, so its upper half stands out above the
// button. The locked skin reports the bounds of the face alone, so the padlock does not count in
// the layout.
constexpr std::string_view HOME_SCREEN_BUTTON_LOCK = "homeScreen$HomeScreenButton_lock0000";
constexpr std::string_view MENU_BUTTON = "homeScreen$MenuButton0000";
constexpr std::string_view INFO_BUTTON = "homeScreen$InfoButton0000";
// ToggleSoundButton takes its size from this picture alone, so the one for "off" should have the
// same measurements. This one is shown while the sound is on; it does not stand for the action of
// turning it on.
constexpr std::string_view TURN_SOUND_ON_BUTTON = "homeScreen$TurnSoundOnButton0000";
constexpr std::string_view TURN_SOUND_OFF_BUTTON = "homeScreen$TurnSoundOffButton0000";
constexpr std::string_view homeScreen_AllMissionsCompleteStar = "homeScreen$AllMissionsCompleteStar0000";
constexpr std::string_view homeScreen_Prize = "homeScreen$Prize0000";
constexpr std::string_view securityMessage_SecurityImage = "securityMessage$SecurityImage0000";
constexpr std::string_view securityMessage_SecurityIcons = "securityMessage$SecurityIcons0000";
constexpr std::string_view FOREST = "forest$Forest0000";
constexpr std::string_view ISLAND_LOCK_FOREGROUND = "islands$LockForeground0000";
constexpr std::string_view ISLAND_LOCK_BACKGROUND = "islands$LockBackground0000";
constexpr std::string_view ISLAND_HIGHLIGHT = "islands$Highlight0000";
constexpr std::string_view PAGE_INDICATOR_DOT = "shared$PageIndicator_dot0000";
constexpr std::string_view PAGE_INDICATOR_SELECTED_DOT = "shared$PageIndicator_selectedDot0000";
constexpr std::string_view FACEBOOK_ICON = "FacebookIcon0000";

// Boards and pop-ups.
constexpr std::string_view POP_UP_CHAIN1 = "popUps$PopUpChain10000";
// The 2 belongs to the symbol and the frame number is the "0000" after it: this is PopUpChain2,
// not frame 20000 of PopUpChain.
constexpr std::string_view POP_UP_CHAIN2 = "popUps$PopUpChain20000";
// This name and the two below have neither a folder nor a frame number. The space and "instance 1"
// are part of the key.
constexpr std::string_view LOGO_QUILLMONT = "LogoQuillmont2018 instance 1";
constexpr std::string_view POP_UP_BACKGROUND1 = "PopUp_background1 instance 1";
constexpr std::string_view POP_UP_BACKGROUND2 = "PopUp_background2 instance 1";

// Symbols for `getMission`.
constexpr std::string_view MISSION_CHARACTER = "Character";
// A bare symbol, to be passed through getMission. It is no texture name by itself, and a constant
// that already has its folder and digits must not be passed there, or both would appear twice.
constexpr std::string_view MISSION_INTRO_BACKGROUND = "IntroBackground";

// What all missions share.
constexpr std::string_view missions_shared_SpeechBubble = "missions$shared$SpeechBubble0000";
constexpr std::string_view missions_shared_SpeechBubble_arrow = "missions$shared$SpeechBubble_arrow0000";
constexpr std::string_view missions_shared_WoodenBackground = "missions$shared$WoodenBackground0000";
constexpr std::string_view missions_shared_ArrowsIcon = "missions$shared$ArrowsIcon0000";
constexpr std::string_view missions_shared_HandIcon = "missions$shared$HandIcon0000";
constexpr std::string_view missions_shared_RunIcon = "missions$shared$RunIcon0000";
constexpr std::string_view missions_shared_GeoLocationAlertIcon = "missions$shared$GeoLocationAlertIcon0000";
constexpr std::string_view missions_shared_CatchItemScreenArrow = "missions$shared$CatchItemScreenArrow0000";
// BusyIndicator sizes the box round its icon by this picture and turns it about its middle, so
// artwork that is off centre would wobble.
constexpr std::string_view missions_shared_BusyIndicator = "missions$shared$BusyIndicator0000";
constexpr std::string_view missions_missionsComplete_Jedrow = "missions$missionsComplete$Jedrow0000";
constexpr std::string_view missions_compassCalibration_InfiniteSign = "missions$compassCalibration$InfiniteSign0000";
// Without digits, because the frames add their own: "HandAnimation0000" is the first name of that
// form. Use it to find a set of frames, not to fetch one picture.
constexpr std::string_view missions_compassCalibration_HandAnimationPrefix =
    "missions$compassCalibration$HandAnimation";

// The compass skins.
constexpr std::string_view compass_Background = "missions$pirate$compass$Background0000";
// `compass_Background` above belongs to this same pirate folder, though its constant does not say
// so. The other skins name their mission in the constant.
constexpr std::string_view missions_pirate_compass_Axis = "missions$pirate$compass$Axis0000";
constexpr std::string_view missions_pirate_compass_Arrow = "missions$pirate$compass$Arrow0000";
constexpr std::string_view missions_pirate_compass_CompassSkin = "missions$pirate$compass$CompassSkin0000";
constexpr std::string_view missions_mexican_compass_Leaves = "missions$mexican$compass$Leaves0000";
constexpr std::string_view missions_mexican_compass_Head = "missions$mexican$compass$Head0000";
constexpr std::string_view missions_mexican_compass_Arrow = "missions$mexican$compass$Arrow0000";
constexpr std::string_view missions_mexican_compass_Disk = "missions$mexican$compass$Disk0000";
constexpr std::string_view missions_mexican_compass_Background = "missions$mexican$compass$Background0000";
constexpr std::string_view missions_driller_compass_Wand = "missions$driller$compass$Wand0000";
constexpr std::string_view missions_driller_compass_WandShadow = "missions$driller$compass$WandShadow0000";
constexpr std::string_view missions_driller_compass_Background = "missions$driller$compass$Background0000";
constexpr std::string_view missions_timber_compass_Background = "missions$timber$compass$Background0000";
constexpr std::string_view missions_farwest_compass_Background = "missions$farwest$compass$Background0000";
constexpr std::string_view missions_holdUp_compass_CharacterShadow = "missions$holdUp$compass$CharacterShadow0000";
constexpr std::string_view missions_holdUp_compass_Background = "missions$holdUp$compass$Background0000";
constexpr std::string_view missions_holdUp_compass_Colt = "missions$holdUp$compass$Colt0000";
// No folder here: the underscore ends the prefix and keeps out other names that merely begin with
// the same word.
constexpr std::string_view FERRET_ANIMATION_PREFIX = "ferret_";
constexpr std::string_view EAGLE_ANIMATION_PREFIX = "eagle_";

// The runner game.
constexpr std::string_view JEDROW_START_ANIMATION_PREFIX = "JedrowStart instance 1";
// "instance 1" is part of the prefix in this group, and the frame number comes after it. The 1
// does not count frames.
constexpr std::string_view JEDROW_RUN_ANIMATION_PREFIX = "JedrowRun instance 1";
constexpr std::string_view JEDROW_HIT_ANIMATION_PREFIX = "JedrowHit instance 1";
constexpr std::string_view JEDROW_SLIDE_ANIMATION_PREFIX = "JedrowSlide instance 1";
constexpr std::string_view JEDROW_JUMP_ANIMATION_PREFIX = "JedrowJump instance 1";
constexpr std::string_view SHERIFF_STAR = "games$progress$GameProgress_star0000";
constexpr std::string_view GAME_PROGRESS_TRACK_BACKGROUND = "games$progress$GameProgress_track_background0000";
constexpr std::string_view GAME_PROGRESS_TRACK_COLOR = "games$progress$GameProgress_track_color0000";
constexpr std::string_view STATISTICS_BAR_SECTION_SEPARATOR = "games$statistics$StatisticsBar_sectionSeparator0000";
constexpr std::string_view STATISTICS_BAR_TRACK_SHINE = "games$statistics$StatisticsBar_track_shine0000";
constexpr std::string_view STATISTICS_BAR_TRACK_COLOR = "games$statistics$StatisticsBar_track_color0000";
constexpr std::string_view STATISTICS_BAR_TRACK_BACKGROUND = "games$statistics$StatisticsBar_track_background0000";
constexpr std::string_view PEPPER_BONUS = "collectibles$images$PepperBonus0000";
constexpr std::string_view PEPPER_BIG_BONUS = "collectibles$images$PepperBigBonus0000";
constexpr std::string_view POISON_BONUS = "collectibles$images$PoisonBonus0000";
constexpr std::string_view POISON_BIG_BONUS = "collectibles$images$PoisonBigBonus0000";
// The symbols of the coin, the diamond and the gem follow no common pattern, so a name cannot be
// derived from the kind of collectible.
constexpr std::string_view STATISTICS_COIN = "collectibles$images$CoinBigImageFront0000";
constexpr std::string_view STATISTICS_DIAMOND = "collectibles$images$DiamondBigItemImageFront0000";
constexpr std::string_view STATISTICS_GEM = "collectibles$images$GemBigImage0000";
constexpr std::string_view ITEM_HIGHLIGHT = "collectibles$images$ItemHighlight0000";
constexpr std::string_view RHOMBUS_PARTICLE = "particles$RhombusParticle0000";

} // namespace qm::TextureName
