/*
 * Plays a native map by keeping its state in public fields and posting its signals to the run
 * loop. Creation, moves and snapshots go through announce(), which checks only when the task runs
 * whether the map exists and may speak. The view port has to be set before setCenter(), since the
 * bounds are worked out from it.
 */
#pragma once

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "device/ISatelliteMap.h"

namespace qm {

/// A map of plain grey ground that announces everything in the next frame.
class FakeSatelliteMap final : public ISatelliteMap, public Owner {
public:
    /// What a pixel spans after `setCenter()`, at any zoom level.
    static constexpr double DEGREES_PER_PIXEL = 2.5e-6;

    bool isSupported() const override { return supported; }
    std::string version() const override { return "fake 1.0"; }

    void create(Rectangle area) override {
        exists = visible = true;
        viewPort = area;
        announce([this] { created.dispatch(); });
    }

    void destroy() override {
        // Announcements still waiting in the run loop find this false and stay quiet.
        exists = false;
        marker.reset();
    }

    void setViewPort(Rectangle area) override { viewPort = area; }
    void setVisible(bool isVisible) override { visible = isVisible; }

    void setCenter(GeoPosition position, double zoomLevel, bool) override {
        center = position;
        zoom = zoomLevel;
        // Half of what the view port spans, in degrees. A view port of 400 by 200 gives a reach of
        // 0.0005 by 0.00025, so the bounds span 0.001 degrees of longitude and 0.0005 of latitude.
        const Point reach = viewPort.size() * (DEGREES_PER_PIXEL / 2);
        // The north-western corner comes first: latitude grows northward, so the reach is added
        // for the top edge and subtracted for the bottom one. Going through fitBounds() also
        // announces the end of the move.
        fitBounds({{position.latitude + reach.y, position.longitude - reach.x},
                   {position.latitude - reach.y, position.longitude + reach.x}});
    }

    void fitBounds(GeoBounds area) override {
        shownBounds = area;
        announce([this] { moveCompleted.dispatch(); });
    }

    GeoBounds bounds() const override { return shownBounds; }
    void setMarker(std::optional<GeoPosition> position) override { marker = position; }

    void requestSnapshot() override {
        ++snapshotRequests;
        announce([this] {
            // The size is taken when the task runs, so a view port changed after the request
            // counts.
            Bitmap picture(toInt32(viewPort.width), toInt32(viewPort.height));
            picture.pixels.assign(picture.pixels.size(), 0xC0);
            snapshotReady.dispatch(picture);
        });
    }

    bool supported = true;
    /// While it is set nothing is announced, unless the test dispatches the signal itself.
    bool silent = false;

    bool exists = false;
    bool visible = false;
    Rectangle viewPort;
    std::optional<GeoPosition> center;
    double zoom = 0;
    GeoBounds shownBounds{{0.001, -0.001}, {-0.001, 0.001}};
    std::optional<GeoPosition> marker;
    int snapshotRequests = 0;

private:
    void announce(std::function<void()> announcement) {
        RunLoop::current().post(*this, [this, announcement] {
            if (exists && !silent) {
                announcement();
            }
        });
    }
};

} // namespace qm
