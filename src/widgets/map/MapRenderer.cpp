/*
 * Keeps a map's picture, two tile layers and its markers aligned by putting all but the picture
 * inside one sprite whose unit is a tile. arrange() turns the control's size into that sprite's
 * scale, so the other methods place things in tiles and never deal with points. setMap() comes
 * first: until there is a map, showImage(), fitInto() and setTileWalkable() do nothing. Touches
 * come in through the walkable layer or a checkpoint's marker and leave as signals.
 */
#include "widgets/map/MapRenderer.h"

#include "base/utils/ScaleModeUtils.h"
#include "engine/display/BigImage.h"
#include "engine/display/BigImageEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/display/TouchEvent.h"
#include "model/map/MapCheckPointVO.h"
#include "model/map/MapVO.h"
#include "services/Globals.h"
#include "widgets/Colors.h"
#include "widgets/map/TileLayer.h"

namespace qm {
namespace {

constexpr Color ROUTE_COLOR = 0xFF0000;
constexpr Color START_COLOR = 0x0000FF;
constexpr Color FINISH_COLOR = 0xFF0000;
constexpr Color CHECK_POINT_COLOR = 0x00FFFF;

// Sizes are in tiles.
constexpr double MARKER_SIZE = 10;
constexpr double MARKER_ALPHA = 0.5;
// Lines are scaled with the grid: at four points to a tile, this one is a point wide.
constexpr double HAIRLINE = 0.25;
constexpr double CHECK_POINT_SIZE = 5;
constexpr double CHECK_POINT_ALPHA = 0.7;
// Brings a checkpoint's 5 tiles up to 10, the side of the start and finish markers.
constexpr double SELECTED_SCALE = 2;

Owned<DisplayObject> square(double side, Color color) {
    auto quad = makeOwned<Quad>(side, side, color);
    // The pivot is the point that lands on the marker's position and stays put when the marker is
    // turned or enlarged.
    quad->alignPivot();
    return quad;
}

Owned<DisplayObject> diamond(Color color) {
    auto marker = square(MARKER_SIZE, color);
    marker->setRotation(PI / 4);
    return marker;
}

/// A disc with a line from its centre to its top.
Owned<DisplayObject> dial() {
    constexpr double RADIUS = MARKER_SIZE / 2;
    std::array<Point, 32> rim;
    for (std::size_t corner = 0; corner < rim.size(); ++corner) {
        const double angle = 2 * PI * static_cast<double>(corner) / rim.size();
        // Corner 0 gives (0, -5), the top, since y grows downwards; corner 8 gives (5, 0), so the
        // rim runs clockwise. The hand below relies on the first corner being the top.
        rim[corner] = Point{std::sin(angle), -std::cos(angle)} * RADIUS;
    }
    auto shape = makeOwned<Shape>();
    shape->fillPolygon(rim, Colors::WHITE);
    shape->drawPolygon(rim, Colors::BLACK, 1, HAIRLINE);
    shape->drawLine({}, rim.front(), Colors::BLACK, 1, HAIRLINE);
    return shape;
}

// The layer takes ownership, and the reference returned serves to place the marker later. Being
// untouchable, the marker lets a finger reach the tiles beneath it.
DisplayObject& addMarker(Sprite& layer, Owned<DisplayObject> marker) {
    marker->setAlpha(MARKER_ALPHA);
    marker->setTouchable(false);
    marker->setVisible(false);
    return layer.addChild(std::move(marker));
}

void placeMarker(DisplayObject& marker, Point position) {
    marker.setPosition(position);
    marker.setVisible(true);
}

} // namespace

// The order of creation is the order of stacking: picture, walkable tiles, route, markers. The
// grid must exist before the members that are built inside it.
MapRenderer::MapRenderer()
    : _picture(add<BigImage>(Globals::device().system)), _grid(add<Sprite>()),
      _overlay(_grid.add<TileLayer>(WALKABLE_COLOR)), _route(_grid.add<TileLayer>(ROUTE_COLOR)),
      _startMarker(addMarker(_grid, diamond(START_COLOR))), _finishMarker(addMarker(_grid, diamond(FINISH_COLOR))),
      _userMarker(addMarker(_grid, dial())) {
    _picture.setTouchable(false);
    // The route lies over the walkable layer and would otherwise take the touches meant for it.
    _route.setTouchable(false);
    listen<TouchEvent>(_overlay, TouchEvent::TOUCH, [this](const TouchEvent& touch) { overlay_touchHandler(touch); });
    listen(_picture, BigImageEvent::COMPLETE, [this] {
        _picture.setVisible(true);
        invalidate(LAYOUT_FLAG);
    });
}

void MapRenderer::setMap(std::shared_ptr<MapVO> map) {
    _map = std::move(map);
    if (!_map) {
        return;
    }
    _picture.clear();
    const TileGrid& tiles = _map->map;
    // Both layers take the new size before any tile is marked, because a mark outside a layer's
    // grid is dropped.
    _overlay.reset(tiles.width(), tiles.height());
    _route.reset(tiles.width(), tiles.height());
    for (const int index : tiles.walkableIndices()) {
        _overlay.mark(tiles.tileOf(index));
    }
    invalidate(LAYOUT_FLAG);
}

void MapRenderer::showImage() {
    if (_map) {
        // Its size is only known once all its tiles are there.
        _picture.setVisible(false);
        _picture.load(_map->imageURL.value_or(""));
    }
}

void MapRenderer::fitInto(Extent area) {
    if (_map) {
        // The map's own size sets only the proportions: a map twice as wide as it is high gets 400
        // by 200 in an area of 400 by 300.
        const Point size = ScaleModeUtils::getScaledSize(ScaleMode::LETTERBOX, area.width, area.height,
                                                         _map->width * _map->dataScale, _map->height * _map->dataScale);
        setSize(size.x, size.y);
    }
}

void MapRenderer::setTileWalkable(Point position, bool walkable) {
    // The layer changes only if the map answers with a tile, so the two stay in step.
    if (const std::optional<Tile> tile = _map ? _map->setTileWalkable(position, walkable) : std::nullopt) {
        _overlay.mark(*tile, walkable);
    }
}

void MapRenderer::drawFoundPath(std::span<const int> points) {
    _route.clear();
    // An odd number at the end is ignored: 3, 4, 5 marks only tile (3, 4). Adding 1 to the index,
    // rather than taking 1 from the size, keeps an empty route from wrapping round.
    for (std::size_t index = 0; index + 1 < points.size(); index += 2) {
        _route.mark({points[index], points[index + 1]});
    }
}

void MapRenderer::setStart(Point point) {
    placeMarker(_startMarker, point);
}

void MapRenderer::setFinish(Point point) {
    placeMarker(_finishMarker, point);
}

void MapRenderer::setUserLocation(double x, double y) {
    // The sum is not finite if either coordinate is NaN or infinite, so one test covers both. The
    // marker then stays where it was, or hidden.
    if (std::isfinite(x + y)) {
        placeMarker(_userMarker, {x, y});
    }
}

void MapRenderer::setUserRotation(double rotation) {
    _userRotation = rotation;
    // The marker needs a real angle and points up without one, while userRotation() still returns
    // the value as given.
    _userMarker.setRotation(std::isfinite(rotation) ? rotation : 0);
}

void MapRenderer::addCheckPoint(const MapCheckPointVO& checkPoint) {
    removeCheckPoint(checkPoint);
    const Tile tile{checkPoint.x, checkPoint.y};
    DisplayObject& marker = _grid.addChild(square(CHECK_POINT_SIZE, CHECK_POINT_COLOR));
    marker.setAlpha(CHECK_POINT_ALPHA);
    marker.setPosition(tile.position());
    marker.listen<TouchEvent>(marker, TouchEvent::TOUCH, [this, checkPoint, tile](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ENDED) {
            // The marker covers the tiles below it, so it reports the end of a touch on its tile
            // as well, after the checkpoint itself.
            checkPointSelectedSignal.dispatch(checkPoint);
            touchEndedSignal.dispatch(tile);
        }
    });
    _checkPointMarkers.emplace(&checkPoint, &marker);
}

void MapRenderer::removeCheckPoint(const MapCheckPointVO& checkPoint) {
    // An unknown checkpoint yields an empty node, and nothing happens. Otherwise the entry has
    // left the map before its marker is disposed, so no dangling pointer stays behind.
    if (const auto entry = _checkPointMarkers.extract(&checkPoint)) {
        entry.mapped()->dispose();
    }
}

void MapRenderer::selectCheckPoint(const MapCheckPointVO& checkPoint) {
    for (const auto& [marked, marker] : _checkPointMarkers) {
        marker->setScale(marked == &checkPoint ? SELECTED_SCALE : 1);
    }
}

Extent MapRenderer::arrange(const SizeLimits& limits) {
    // A pixel of the layer is a tile, so these bounds are the grid's size. With 100 by 50 tiles in
    // 400 by 100 points, the scales become 4 and 2. An empty grid keeps its old scale, as there is
    // nothing to divide by.
    const Rectangle tiles = _overlay.localBounds();
    const Extent size = limits.resolve({tiles.width, tiles.height});
    if (!tiles.empty()) {
        _grid.setScaleX(size.width / tiles.width);
        _grid.setScaleY(size.height / tiles.height);
    }
    _picture.setSize(size.width, size.height);
    return {tiles.width, tiles.height};
}

void MapRenderer::overlay_touchHandler(const TouchEvent& touch) {
    // In the layer's own coordinates a unit is a tile, so x = 3.7 lies in column 3 at whatever
    // scale the map is shown.
    const Point location = touch.locationIn(_overlay);
    const Tile tile{toInt32(location.x), toInt32(location.y)};
    if (touch.phase == TouchPhase::BEGAN) {
        touchBeganSignal.dispatch(tile);
    } else if (touch.phase == TouchPhase::MOVED) {
        touchMovedSignal.dispatch(tile);
    } else if (touch.phase == TouchPhase::ENDED) {
        touchEndedSignal.dispatch(tile);
    }
}

} // namespace qm
