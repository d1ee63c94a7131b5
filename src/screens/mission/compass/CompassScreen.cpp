/*
 * Shows the guidance state that others hand in. The setters only store a value and mark a flag;
 * draw() later turns the marked flags into changes of the compass, its arrow and the message bar.
 * The compass comes from a table keyed by mission. Busy indicator calls act at once instead,
 * swapping the bar for the indicator and back. They need the bar that initialize() makes, so they
 * may come only after it.
 */
#include "screens/mission/compass/CompassScreen.h"

#include "base/DebugSettings.h"
#include "base/loop/RunLoop.h"
#include "engine/animation/AnimationClock.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/theme/StockButton.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/mission/BottomBar.h"
#include "screens/mission/compass/Vibration.h"
#include "screens/mission/compass/skins/AztecArrow.h"
#include "screens/mission/compass/skins/Colt.h"
#include "screens/mission/compass/skins/Compass.h"
#include "screens/mission/compass/skins/Eagle.h"
#include "screens/mission/compass/skins/Ferret.h"
#include "screens/mission/compass/skins/MagicWand.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/BusyIndicator.h"
#include "widgets/Colors.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

/// How far below the screen's middle the pirate's compass lies, as a share of the screen's height.
constexpr double PIRATE_DROP = 0.1;
constexpr double DEBUG_BUTTON_ALPHA = 0.5;

template <class Skin>
Owned<CompassBase> makeSkin() {
    return makeOwned<Skin>();
}

// The table holds functions rather than skins, so only the chosen compass is ever built. A mission
// without a row leaves `_compass` null, which draw() allows for.
constexpr struct {
    MissionId mission;
    Owned<CompassBase> (*make)();
} SKINS[] = {
    {MissionId::PIRATE, makeSkin<Compass>},     {MissionId::AZTEC, makeSkin<AztecArrow>},
    {MissionId::ELDORADO, makeSkin<MagicWand>}, {MissionId::SEQUOIA, makeSkin<Ferret>},
    {MissionId::FARWEST, makeSkin<Eagle>},      {MissionId::HOLD_UP, makeSkin<Colt>},
};

} // namespace

// These three ask for the message even when nothing has changed, since the passing of time alone can change it.

void CompassScreen::setLowGPSAccuracy(bool low) {
    _lowGPSAccuracy = low;
    invalidate(USER_MESSAGE_FLAG);
}

void CompassScreen::setWrongDirection(bool wrong) {
    _wrongDirection = wrong;
    invalidate(USER_MESSAGE_FLAG);
}

void CompassScreen::setTilesToFinish(int tiles) {
    _tilesToFinish = tiles;
    invalidate(USER_MESSAGE_FLAG);
}

void CompassScreen::showBusyIndicator(const std::string& label) {
    if (_busyIndicator) {
        return;
    }
    // The indicator takes the bar's place in the child order: above the compass, which sits at the
    // bottom, and below the debug buttons, which were added after the bar.
    auto& indicator = addChildAt(makeOwned<BusyIndicator>(), childIndex(*_bottomBar));
    indicator.setLayoutData(FILL_PARENT);
    indicator.setLabel(label);
    Globals::animationClock().add(indicator);
    _busyIndicator = indicator;
    _bottomBar->setVisible(false);
}

void CompassScreen::hideBusyIndicator() {
    // The weak reference is not reset by hand: the next showBusyIndicator() counts on it being
    // empty once the indicator is disposed.
    if (_busyIndicator) {
        _busyIndicator->dispose();
        _bottomBar->setVisible(true);
    }
}

void CompassScreen::initialize() {
    // commitUserMessage() measures the walk from here, so the clock also runs while the first
    // route is being calculated.
    _startTime = RunLoop::current().milliseconds();
    _bottomBar = &place<BottomBar>({.bottom = 15, .horizontalCenter = 0, .percentWidth = 90});
    if (DebugSettings::SHOW_DEBUG_UI) {
        addDebugButtons();
    }
}

void CompassScreen::draw() {
    // The compass is built once. A later change of mission does not replace it.
    if (isInvalid(MISSION_FLAG) && !_compass) {
        createSkin();
    }
    // This replaces the layout from createSkin(). The drop is a share of the height, so it is
    // worked out again at each resize: a height of 1000 puts the compass 100 below the middle.
    if (_compass && _mission == MissionId::PIRATE && (isInvalid(MISSION_FLAG) || isInvalid(SIZE_FLAG))) {
        _compass->setLayoutData({.horizontalCenter = 0, .verticalCenter = PIRATE_DROP * actualHeight()});
    }
    // Mission and settings may come in either order. Whichever is last sets its flag and finds the
    // other in place.
    if (_compass && _settings && (isInvalid(MISSION_FLAG) || isInvalid(SETTINGS_FLAG))) {
        _compass->setRestrict(_settings->restrictCompass);
    }
    if (_compass && isInvalid(COMPASS_ANGLE_FLAG)) {
        _compass->setArrowRotation(_compassRotation);
    }
    if (isInvalid(USER_MESSAGE_FLAG)) {
        commitUserMessage();
    }
}

void CompassScreen::addDebugButtons() {
    auto& debug = place<StockToggleButton>({.right = 10, .bottom = 10}, _("Debug"));
    debug.setAlpha(DEBUG_BUTTON_ALPHA);
    // The button may be captured by reference because it sends the event itself, and so exists
    // whenever the handler runs.
    listen(debug, Event::CHANGE, [this, &debug] { debugModeChangedSignal.dispatch(debug.isSelected()); });

    auto& goNext = place<StockButton>({.bottom = 10, .left = 10}, _("Go Next"));
    goNext.setAlpha(DEBUG_BUTTON_ALPHA);
    listen(goNext, Event::TRIGGERED, [this] { winSignal.dispatch(); });
}

void CompassScreen::createSkin() {
    for (const auto& skin : SKINS) {
        if (skin.mission == _mission) {
            _compass = &addChildAt(skin.make(), 0);
            _compass->setLayoutData(FILL_PARENT);
        }
    }
    // The table top must come after the compass: put in at index 0, it pushes the compass up to 1.
    // The other way round it would cover the compass.
    if (_mission == MissionId::PIRATE) {
        const Texture table = Assets::getTexture(TextureName::compass_Background);
        setChildIndex(place<ImageLoader>(FILL_PARENT, table, ImageLoader::Fit::NO_BORDER), 0);
    }
}

// The first condition that holds wins. While a warning is shown `_pathProgress` is not updated and
// nothing vibrates; the next update gets the whole time since the start, warnings included.
void CompassScreen::commitUserMessage() {
    if (_lowGPSAccuracy) {
        showMessage(_("Low GPS precision! !\nMake sure to follow the park roads"), Colors::WHITE,
                    TextureName::missions_shared_GeoLocationAlertIcon);
    } else if (_wrongDirection) {
        showMessage(_("Please come back to the park roads"), Colors::RED, TextureName::missions_shared_RunIcon);
    } else {
        const auto progress = _pathProgress.update(_tilesToFinish, RunLoop::current().milliseconds() - _startTime);
        showMessage(_(progress.message), progress.color, TextureName::missions_shared_RunIcon);
        Vibration::vibrate(progress.vibrationsCount);
    }
}

void CompassScreen::showMessage(const std::string& text, Color iconColor, std::string_view icon) {
    _bottomBar->setLabel(text);
    _bottomBar->setIconColor(iconColor);
    _bottomBar->setIconTexture(icon);
}

} // namespace qm
