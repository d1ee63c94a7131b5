/*
 * Lays out the debug controls over the compass screen and passes values on to the map, the small
 * compass and the labels. Taps travel the other way: they leave as signals, and a picked tile is
 * not marked here until the owner calls `setStartPoint()` or `setFinishPoint()`.
 */
#include "screens/debug/compass/CompassDebugLayer.h"

#include "engine/display/Quad.h"
#include "engine/ui/scrolling/PinchZoomContainer.h"
#include "engine/ui/theme/StockButton.h"
#include "services/locale/Translate.h"
#include "widgets/labels/SubaccuzLabel.h"
#include "widgets/map/MapRenderer.h"

namespace qm {
namespace {

constexpr double GAP = 10;
constexpr double BUTTONS_TOP = 20;
constexpr double FIGURES_TOP = 5;
constexpr double FIGURES_GAP = 20;
constexpr double FIGURES_SIZE = 10;
/// As a percentage of the layer's height.
constexpr double MAP_HEIGHT = 30;
constexpr double COMPASS_SIZE = 20;
constexpr double ARROW_WIDTH = 2;
constexpr Color ARROW_TIP_COLOR = 0xFF0000;
constexpr auto COMPACT = StockTheme::Tone::COMPACT;

// Builds a black bar 20 long with a red half of 10 over its beginning, which marks the tip. The
// pivot is aligned after both bars are in, since it depends on their bounds. Touches are switched
// off so that the compass does not take those meant for the map under it.
Sprite& addCompass(Sprite& container) {
    container.setTouchable(false);
    container.add<Quad>(COMPASS_SIZE, COMPASS_SIZE, Colors::WHITE).alignPivot();
    auto& arrow = container.add<Sprite>();
    arrow.add<Quad>(ARROW_WIDTH, COMPASS_SIZE, Colors::BLACK);
    arrow.add<Quad>(ARROW_WIDTH, COMPASS_SIZE / 2, ARROW_TIP_COLOR);
    arrow.alignPivot();
    return arrow;
}

} // namespace

// Several controls are anchored to ones placed before them, such as the finish button to the map
// button. Members are initialised in the order of their declaration in the class, so an anchor has
// to be declared before whatever hangs on it.
CompassDebugLayer::CompassDebugLayer()
    : _selectMapButton(place<StockButton>({.top = BUTTONS_TOP, .right = GAP}, _("Select Map"), COMPACT)),
      _selectFinishButton(place<StockToggleButton>({.top = BUTTONS_TOP, .right = {GAP, &_selectMapButton}},
                                                   _("Select Finish"), COMPACT)),
      _selectStartButton(place<StockToggleButton>({.top = BUTTONS_TOP, .right = {GAP, &_selectFinishButton}},
                                                  _("Select Start"), COMPACT)),
      _mapView(place<PinchZoomContainer>(
          {.top = {GAP, &_selectFinishButton}, .right = 0, .left = 0, .percentHeight = MAP_HEIGHT})),
      _mapRenderer(_mapView.content().add<MapRenderer>()), _compassContainer(add<Sprite>()),
      _compassArrow(addCompass(_compassContainer)),
      _showMapImageButton(place<StockButton>({.top = {GAP, &_mapView}, .left = GAP}, _("Show Map Image"), COMPACT)),
      _locationAccuracyLabel(place<SubaccuzLabel>({.top = FIGURES_TOP, .right = GAP}, FIGURES_SIZE)),
      _tilesWalkedLabel(
          place<SubaccuzLabel>({.top = FIGURES_TOP, .right = {FIGURES_GAP, &_locationAccuracyLabel}}, FIGURES_SIZE)) {
    listen(_showMapImageButton, Event::TRIGGERED, [this] {
        _showMapImageButton.setVisible(false);
        _mapRenderer.showImage();
    });
    listen(_selectMapButton, Event::TRIGGERED, [this] { selectPathSignal.dispatch(); });
    listen(_mapRenderer.touchEndedSignal, [this](Tile tile) { mapRenderer_touchEndedHandler(tile); });
}

void CompassDebugLayer::setMap(std::shared_ptr<MapVO> map) {
    _mapRenderer.setMap(std::move(map));
    // The button hides itself once pressed, so each new map has to bring it back.
    _showMapImageButton.setVisible(true);
    // Has the layout run again, so that `arranged()` fits the new map into the view.
    invalidate(LAYOUT_FLAG);
}

void CompassDebugLayer::setStartPoint(Tile tile) {
    _mapRenderer.setStart(tile.position());
}

void CompassDebugLayer::setFinishPoint(Tile tile) {
    _mapRenderer.setFinish(tile.position());
}

void CompassDebugLayer::setCompassRotation(double rotation) {
    // A rotation that is NaN or infinite leaves the arrow unturned.
    _compassArrow.setRotation(std::isfinite(rotation) ? rotation : 0);
}

void CompassDebugLayer::setHeading(double heading) {
    _mapRenderer.setUserRotation(heading);
}

void CompassDebugLayer::setPositionAccuracy(const std::string& text) {
    _locationAccuracyLabel.setText(text);
}

void CompassDebugLayer::setWalkedTiles(const std::string& text) {
    _tilesWalkedLabel.setText(text);
}

void CompassDebugLayer::arranged() {
    _mapRenderer.fitInto(_mapView.actualSize());
    // The compass has no placement of its own, so it follows the map view's corner by hand once
    // the layout has settled.
    _compassContainer.setPosition(_mapView.position() + Point{GAP, GAP});
}

// The toggles are read at the moment of the tap and stay on afterwards, so another tap moves the
// point again. With both on, one tap sends the tile as start and then as finish.
void CompassDebugLayer::mapRenderer_touchEndedHandler(Tile tile) {
    if (!_mapRenderer.map()) {
        return;
    }
    if (_selectStartButton.isSelected()) {
        setStartPointSignal.dispatch(tile);
    }
    if (_selectFinishButton.isSelected()) {
        setFinishPointSignal.dispatch(tile);
    }
}

} // namespace qm
