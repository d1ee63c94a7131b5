/*
 * Shows a picture of the park through a movable view, which is a centre in degrees and a zoom
 * level. Positions are turned into degrees, with latitude negated, and then into pixels of the
 * view port, both for whoever draws the map and for snapshots. Moves asked for by the app advance
 * in steps posted to the run loop and end in `moveCompleted`, while panning and zooming by hand
 * change the view at once. The map stays hidden until `create` has loaded the picture.
 */
#include "hosts/desktop/phone/ParkSatelliteMap.h"

#include "base/files/FileUtils.h"
#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "base/utils/GeometryUtils.h"
#include "engine/gpu/BitmapCodec.h"

namespace qm {

namespace {

/// Points.
constexpr double EQUATOR_AT_ZOOM_ZERO = 256;

constexpr double FIRST_ZOOM = 16;
// This limit and the next hold for `zoomBy`; `setCenter` and `fitBounds` use the zoom they are
// given or work out.
constexpr double WIDEST_ZOOM = 12;
constexpr double CLOSEST_ZOOM = 21;
// Keeps panning away from the poles, where the cosine in `degreesPerPixel` nears zero and
// `toPixels` would divide by it.
constexpr double FARTHEST_LATITUDE = 85;
constexpr int GLIDE_FRAMES = 20;

Point toDegrees(GeoPosition position) {
    return {position.longitude, -position.latitude};
}

Rectangle toDegrees(GeoBounds bounds) {
    return Rectangle::fromEdges(bounds.topLeft.longitude, -bounds.topLeft.latitude, bounds.bottomRight.longitude,
                                -bounds.bottomRight.latitude);
}

} // namespace

ParkSatelliteMap::ParkSatelliteMap(PackagedPark park, double pixelsPerPoint)
    : _park(std::move(park)), _pixelsPerPoint(pixelsPerPoint) {}

void ParkSatelliteMap::create(Rectangle viewPort) {
    // Clears an earlier map first, along with its marker and the announcements still waiting under
    // its owner.
    destroy();
    _parkPicture = BitmapCodec::decode(FileUtils::readByteArrayFromFile(_park.picture));
    _view = {toDegrees(_park.bounds).center(), FIRST_ZOOM};
    _viewPort = viewPort;
    // Has to follow the decoding, as `setVisible` keeps a map without a picture hidden.
    setVisible(true);
    RunLoop::current().post(*_announcements, [this] { created.dispatch(); });
}

void ParkSatelliteMap::destroy() {
    _announcements = std::make_unique<Owner>();
    _parkPicture = {};
    _marker.reset();
    setVisible(false);
}

void ParkSatelliteMap::setViewPort(Rectangle viewPort) {
    _viewPort = viewPort;
    changed.dispatch();
}

void ParkSatelliteMap::setVisible(bool visible) {
    _visible = visible && !_parkPicture.empty();
    changed.dispatch();
}

void ParkSatelliteMap::setCenter(GeoPosition center, double zoom, bool animated) {
    moveTo({toDegrees(center), zoom}, animated ? GLIDE_FRAMES : 1);
}

void ParkSatelliteMap::fitBounds(GeoBounds bounds) {
    const Rectangle area = toDegrees(bounds);
    // Each zoom level halves the degrees a pixel spans, so the zoom is the base-two logarithm of
    // how far the area must be magnified from level 0. With one pixel a point, level 0 spans
    // 1.40625 degrees a pixel; fitting 90 degrees into 512 pixels takes a magnification of 8,
    // which is zoom 3. The smaller ratio wins, so the area fits both ways.
    const Point widest = degreesPerPixel({area.center(), 0});
    const double magnification =
        std::min(widest.x * _viewPort.width / area.width, widest.y * _viewPort.height / area.height);
    moveTo({area.center(), std::log2(magnification)}, 1);
}

GeoBounds ParkSatelliteMap::bounds() const {
    const Rectangle area = shownDegrees();
    return {{-area.y, area.x}, {-area.bottom(), area.right()}};
}

void ParkSatelliteMap::setMarker(std::optional<GeoPosition> position) {
    _marker = position;
    changed.dispatch();
}

void ParkSatelliteMap::requestSnapshot() {
    // The picture is taken now, as the capture is made, so later moves do not alter what is
    // delivered.
    RunLoop::current().post(*_announcements, [this, picture = snapshot()] { snapshotReady.dispatch(picture); });
}

Rectangle ParkSatelliteMap::parkArea() const {
    const Point topLeft = toPixels(_park.bounds.topLeft);
    const Point bottomRight = toPixels(_park.bounds.bottomRight);
    return Rectangle::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

std::optional<Point> ParkSatelliteMap::markerPlace() const {
    return _marker ? std::optional(toPixels(*_marker)) : std::nullopt;
}

void ParkSatelliteMap::pan(Point distance) {
    const Point scale = degreesPerPixel(_view);
    // Without this the next step of a glide would pull the view back towards its target.
    _move.cancel();
    // The ground follows the drag, so the centre goes the opposite way: dragging right moves it
    // west.
    _view.center.x -= distance.x * scale.x;
    _view.center.y = std::clamp(_view.center.y - distance.y * scale.y, -FARTHEST_LATITUDE, FARTHEST_LATITUDE);
    changed.dispatch();
}

void ParkSatelliteMap::zoomBy(double levels) {
    _view.zoom = std::clamp(_view.zoom + levels, WIDEST_ZOOM, CLOSEST_ZOOM);
    changed.dispatch();
}

Point ParkSatelliteMap::degreesPerPixel(View view) const {
    // The divisor is the width of the whole equator in pixels. At zoom 16 with two pixels a point
    // that is 33,554,432 pixels, or about 0.0000107 degrees each.
    const double east = 360 / (EQUATOR_AT_ZOOM_ZERO * std::exp2(view.zoom) * _pixelsPerPoint);
    // Meridians draw together towards the poles, so a square pixel spans less latitude than longitude.
    return {east, east * std::cos(GeometryUtils::degreesToRadians(view.center.y))};
}

Rectangle ParkSatelliteMap::shownDegrees() const {
    const Point scale = degreesPerPixel(_view);
    const Point size{_viewPort.width * scale.x, _viewPort.height * scale.y};
    return {_view.center.x - size.x / 2, _view.center.y - size.y / 2, size.x, size.y};
}

void ParkSatelliteMap::moveTo(View target, int frames) {
    // Covers one part in `frames` of what remains. As `frames` counts down the steps stay equal:
    // 1/20 of the way, then 1/19 of the remaining 19/20, and at 1 the view arrives.
    _view = {_view.center + (target.center - _view.center) / frames, std::lerp(_view.zoom, target.zoom, 1.0 / frames)};
    changed.dispatch();
    // A new move replaces the pending step of an older one, so two glides never compete.
    _move.cancel();
    _move = RunLoop::current().post(*_announcements, [this, target, frames] {
        frames > 1 ? moveTo(target, frames - 1) : moveCompleted.dispatch();
    });
}

Point ParkSatelliteMap::toPixels(GeoPosition position) const {
    const Point offset = toDegrees(position) - shownDegrees().topLeft();
    const Point scale = degreesPerPixel(_view);
    return {offset.x / scale.x, offset.y / scale.y};
}

Bitmap ParkSatelliteMap::snapshot() const {
    // A view port of negative size gives an empty picture. Pixels that the park does not reach
    // keep the ground colour.
    Bitmap canvas(std::max(toInt32(_viewPort.width), 0), std::max(toInt32(_viewPort.height), 0), GROUND);
    const Rectangle park = parkArea();
    for (int y = 0; y < canvas.height; ++y) {
        // Half a pixel is added to sample at the pixel's middle. For a park 200 pixels high that
        // starts at 50, with a picture of 400 rows, y = 50 gives 0.5 / 200 * 400, which is row 1.
        const double row = (y + 0.5 - park.y) / park.height * _parkPicture.height;
        for (int x = 0; x < canvas.width; ++x) {
            const double column = (x + 0.5 - park.x) / park.width * _parkPicture.width;
            if (column >= 0 && column < _parkPicture.width && row >= 0 && row < _parkPicture.height) {
                canvas.setPixel(x, y, _parkPicture.colorAt(toInt32(column), toInt32(row)));
            }
        }
    }
    return canvas;
}

} // namespace qm
