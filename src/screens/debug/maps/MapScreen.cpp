/*
 * Turns touches on a map into signals and leaves changing the map to the listener. The renderer
 * reports touches as tiles, and the tool selected at that moment decides whether they become a
 * stroke or a single picked point. A newly set map is passed on to the header and the renderer by
 * draw().
 */
#include "screens/debug/maps/MapScreen.h"

#include "base/utils/GeometryUtils.h"
#include "engine/ui/scrolling/PinchZoomContainer.h"
#include "engine/ui/theme/StockButton.h"
#include "model/map/MapVO.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"
#include "widgets/map/MapRenderer.h"

namespace qm {
namespace {

constexpr double GAP = 8;

} // namespace

// Members are initialised in the order of their declaration, which matters here: End is anchored
// to Calc, Start to End and "-" to "+", so each anchor must come first. The tool group must
// precede the tools too, since addTool() adds to it.
MapScreen::MapScreen()
    : ToolScreen(_("Park Map")), _container(place<PinchZoomContainer>(belowHeader())),
      _mapRenderer(_container.content().add<MapRenderer>()),
      _calcButton(place<StockButton>({.right = GAP, .bottom = GAP}, _("Calc"), StockTheme::Tone::ACCENT)),
      _endTool(addTool(_("End"), {.right = {GAP, &_calcButton}, .bottom = GAP}, StockTheme::Tone::COMPACT)),
      _startTool(addTool(_("Start"), {.right = {GAP, &_endTool}, .bottom = GAP}, StockTheme::Tone::COMPACT)),
      _paintTool(addTool(_("+"), {.bottom = GAP, .left = GAP})),
      _eraseTool(addTool(_("-"), {.bottom = GAP, .left = {GAP, &_paintTool}})) {
    addHeaderButton(Header::Side::LEFT, _("Back"), [this] {
        restoreOrientation();
        goBack();
    });
    addHeaderButton(Header::Side::RIGHT, _("Remove map"), [this] { removeButton_triggeredHandler(); });
    listen(_calcButton, Event::TRIGGERED, [this] { calculatePathSignal.dispatch(); });

    listen(_tools, Event::CHANGE, [this] { _container.setPanningEnabled(!_tools.selectedItem()); });
    listen(_mapRenderer.touchBeganSignal, [this](Tile tile) { _previousTile = tile; });
    listen(_mapRenderer.touchMovedSignal, [this](Tile tile) { paintTo(tile); });
    listen(_mapRenderer.touchEndedSignal, [this](Tile tile) { mapRenderer_touchEndedHandler(tile); });
}

ToggleButton& MapScreen::addTool(const std::string& label, const Placement& layoutData, StockTheme::Tone tone) {
    auto& tool = place<StockToggleButton>(layoutData, label, tone);
    _tools.addItem(tool);
    return tool;
}

void MapScreen::draw() {
    if (isInvalid(MAP_FLAG) && _map) {
        header().setTitle(_map->name);
        _mapRenderer.setMap(_map);
        _mapRenderer.showImage();
        // The new map's picture may differ in size from the last one, so a new layout is requested
        // for arranged() to fit it.
        invalidate(SIZE_FLAG);
    }
}

void MapScreen::arranged() {
    _mapRenderer.fitInto(_container.actualSize());
}

void MapScreen::paintTo(Tile tile) {
    if (!_paintTool.isSelected() && !_eraseTool.isSelected()) {
        return;
    }
    const Tile from = std::exchange(_previousTile, tile);
    // A line leaves out its last tile, which is the first of the next one.
    const std::vector<int> line =
        from == tile ? std::vector{tile.x, tile.y} : GeometryUtils::lineToPoints(from.x, from.y, tile.x, tile.y);
    // The line is a flat row of x and y, hence the step of two. A move from (2, 5) to (5, 5) gives
    // 2, 5, 3, 5, 4, 5; the tile (5, 5) is sent by the next call, even if the finger has not moved
    // on.
    for (std::size_t index = 0; index < line.size(); index += 2) {
        togglePointSignal.dispatch({line[index], line[index + 1]}, _paintTool.isSelected());
    }
}

void MapScreen::mapRenderer_touchEndedHandler(Tile tile) {
    if (_startTool.isSelected() || _endTool.isSelected()) {
        (_startTool.isSelected() ? selectStartPointSignal : selectEndPointSignal).dispatch(tile);
        // A point tool serves for one pick. It is cleared only after the dispatch, which still
        // asks which of the two is selected.
        _tools.clearSelection();
    } else {
        paintTo(tile);
    }
}

void MapScreen::removeButton_triggeredHandler() {
    const auto remove = guard([this] {
        restoreOrientation();
        removeMapSignal.dispatch();
    });
    Alert::show(_("Are you sure?"), {},
                {AlertButtonDescriptor(_("Yes, Remove"), remove), AlertButtonDescriptor::cancel()});
}

} // namespace qm
