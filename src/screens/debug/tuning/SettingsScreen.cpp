/*
 * Builds the tuning form and fills it from the two settings records. The constructor creates the
 * titled sections, still without rows; setting a record flags it as changed, and the next draw
 * fills the sections that depend on it. From then on the rows write straight into the record, so
 * there is no step that applies or gathers the values. The exceptions are the choice of location
 * service and the Facebook button, which leave through signals.
 */
#include "screens/debug/tuning/SettingsScreen.h"

#include "base/DebugSettings.h"
#include "engine/ui/controls/PickerList.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/debug/tuning/TuningSection.h"

namespace qm {
namespace {

constexpr double SECTION_GAP = 24;
constexpr double MARGIN = 16;

} // namespace

// The sections appear in the order in which they are added: mission, map, runner game and, from
// the body, Facebook. The form has to be initialized before them, which the order of the members
// in the class ensures.
SettingsScreen::SettingsScreen()
    : ToolScreen("Debug menu"), _form(place<ScrollContainer>(belowHeader()).content()),
      _missionSection(_form.add<TuningSection>("Mission")), _mapSection(_form.add<TuningSection>("Map")),
      _runnerSection(_form.add<TuningSection>("Runner game")) {
    addHeaderButton(Header::Side::RIGHT, "Close", [this] { goBack(); });
    _form.setLayout(VerticalLayout{
        .gap = SECTION_GAP, .horizontalAlign = HorizontalAlign::JUSTIFY, .padding = Padding::all(MARGIN)});

    // This section needs no member, as its one button depends on no record and is never refilled.
    auto& infoButton = _form.add<TuningSection>("Facebook").add<StockButton>("Get FB info");
    listen(infoButton, Event::TRIGGERED, [this] { facebookInfoSignal.dispatch(); });
}

// Each flag guards only its own record, so replacing one leaves the other's rows alone. While a
// record is not set, its sections show just their titles.
void SettingsScreen::draw() {
    if (isInvalid(COMPASS_GAME_SETTINGS_FLAG) && _compassGameSettings) {
        fillMissionSection(*_compassGameSettings);
        fillMapSection(*_compassGameSettings);
    }
    if (isInvalid(RUNNER_GAME_SETTINGS_FLAG) && _runnerGameSettings) {
        fillRunnerSection(*_runnerGameSettings);
    }
}

void SettingsScreen::fillMissionSection(const CompassGameSettingsVO& settings) {
    // The old rows go first, or a second record would add its rows below those of the first.
    _missionSection.clear();
    const std::vector services{std::string(GeoLocationService::NATIVEKIT), std::string(GeoLocationService::RUNTIME)};
    auto& picker =
        _missionSection.addRow("Geo Location Service").add<PickerList>(services, settings.geoLocationService);
    // The picker does not touch the record, which is const here. The mediator stores the choice
    // when it hears the signal.
    listen(picker, Event::CHANGE, [this, &picker] { geoLocationServiceSignal.dispatch(picker.selectedItem()); });
    // This one is bound to a global debug setting and not to the record.
    _missionSection.addCheck("Show debug UI", DebugSettings::SHOW_DEBUG_UI);
}

// The record is not const because each row keeps a reference to its field and writes to it long
// after this method has returned. Replacing the record therefore means rebuilding the rows, which
// draw() does.
void SettingsScreen::fillMapSection(CompassGameSettingsVO& settings) {
    TuningSection& section = _mapSection;
    section.clear();
    section.addReal("Map data scale", settings.defaultMapDataScale);
    section.addInteger("Finish distance", settings.finishDistance);
    section.addInteger("Angle tile", settings.angleTile);
    section.addReal("Geo Location change duration (secs)", settings.geoLocationChangeDuration);
    section.addInteger("Path lost distance (tiles)", settings.pathLostDistance);
    section.addInteger("Green tile lost distance (tiles)", settings.greenTileLostDistance);
    section.addInteger("Bad GPS accuracy starts with", settings.badGPSAccuracy);
    section.addInteger("Bad compass accuracy starts with", settings.badCompassAccuracy);
    section.addCheck("Restrict compass", settings.restrictCompass);
    section.addInteger("Check point min distance (in tiles)", settings.checkPointMinDistance);
    section.addInteger("Check point max distance (in tiles)", settings.checkPointMaxDistance);
    section.addCheck("Lock missions", settings.lockMissions);
    section.addInteger("MIN tiles to finish with GOOD GPS", settings.tilesToFinishWithGoodGPSMin);
    section.addInteger("MAX tiles to finish with GOOD GPS", settings.tilesToFinishWithGoodGPSMax);
    section.addInteger("MIN tiles to finish with BAD GPS", settings.tilesToFinishWithBadGPSMin);
    section.addInteger("MAX tiles to finish with BAD GPS", settings.tilesToFinishWithBadGPSMax);
}

void SettingsScreen::fillRunnerSection(RunnerGameSettingsVO& settings) {
    TuningSection& section = _runnerSection;
    // Gives a point two rows, one for each coordinate: "Gravity" becomes "Gravity X" and "Gravity
    // Y". The rows refer to the coordinates inside the record, so the point passed in must not be
    // a temporary copy.
    const auto addVector = [&](const std::string& label, Point& vector) {
        section.addInteger(label + " X", vector.x);
        section.addInteger(label + " Y", vector.y);
    };
    section.clear();
    section.addCheck("Use remote data", settings.useRemoteData);
    section.addText("URL", settings.dataURL);
    addVector("Gravity", settings.gravity);
    section.addInteger("Player speed", settings.playerSpeed);
    addVector("Player jump impulse", settings.playerJumpImpulse);
    addVector("Player air jump impulse", settings.playerAirJumpImpulse);
    addVector("Player hit impulse", settings.playerHitImpulse);
    section.addInteger("Player mass", settings.playerMass);
    section.addInteger("Player width", settings.playerWidth);
    section.addInteger("Player height", settings.playerHeight);
    section.addReal("Slide speed multiplier", settings.playerSlideSpeedMultiplier);
}

} // namespace qm
