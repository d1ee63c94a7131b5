#pragma once

#include "hosts/desktop/phone/PackagedPark.h"

namespace qm {

/// A satellite map of a world that holds only the packaged park, on plain ground. The window shows it over the app,
/// and hands it the mouse.
class ParkSatelliteMap final : public ISatelliteMap {
public:
    static constexpr Color GROUND = 0x8A9B5C;

    ParkSatelliteMap(PackagedPark park, double pixelsPerPoint);

    bool isSupported() const override { return true; }
    std::string version() const override { return "packaged park 1.0"; }

    void create(Rectangle viewPort) override;
    void destroy() override;

    void setViewPort(Rectangle viewPort) override;
    void setVisible(bool visible) override;

    void setCenter(GeoPosition center, double zoom, bool animated) override;
    void fitBounds(GeoBounds bounds) override;
    GeoBounds bounds() const override;

    void setMarker(std::optional<GeoPosition> position) override;
    void requestSnapshot() override;

    /// The pixels of the screen that the map covers; empty while it is hidden.
    Rectangle shownArea() const { return _visible ? _viewPort : Rectangle{}; }
    double pixelsPerPoint() const { return _pixelsPerPoint; }
    /// Empty while there is no map.
    const Bitmap& parkPicture() const { return _parkPicture; }
    /// These two are in pixels from the corner of the shown area, and may lie outside it.
    Rectangle parkArea() const;
    std::optional<Point> markerPlace() const;

    /// Drags the ground by so many pixels.
    void pan(Point distance);
    void zoomBy(double levels);

    /// What the map shows, or where, is not what it was.
    Signal<> changed;

private:
    /// The map works in degrees east and degrees south, which grow as pixels do.
    struct View {
        Point center;
        double zoom = 0;
    };

    Point degreesPerPixel(View view) const;
    /// The degrees that the view port spans.
    Rectangle shownDegrees() const;
    void moveTo(View target, int frames);
    Point toPixels(GeoPosition position) const;
    Bitmap snapshot() const;

    PackagedPark _park;
    double _pixelsPerPoint;
    Bitmap _parkPicture;
    /// Owns what is yet to be announced, which ends with the map that it is about.
    std::unique_ptr<Owner> _announcements = std::make_unique<Owner>();

    Rectangle _viewPort;
    bool _visible = false;
    View _view;
    Subscription _move;
    std::optional<GeoPosition> _marker;
};

} // namespace qm
