#pragma once

#include "base/geometry/Rectangle.h"
#include "base/graphics/Bitmap.h"
#include "base/signals/Signal.h"

#include <optional>
#include <string>

namespace qm {

/// Degrees.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;
};

struct GeoBounds {
    GeoPosition topLeft;
    GeoPosition bottomRight;
};

/// The system's satellite map: a view of its own that lies over the app and takes the touches on it. One at a time.
class ISatelliteMap {
public:
    virtual ~ISatelliteMap() = default;

    virtual bool isSupported() const = 0;
    /// Which make of it this is, and its revision, for the log.
    virtual std::string version() const = 0;

    /// The view port is in pixels. The map can be used once `created` has been sent.
    virtual void create(Rectangle viewPort) = 0;
    virtual void destroy() = 0;

    virtual void setViewPort(Rectangle viewPort) = 0;
    virtual void setVisible(bool visible) = 0;

    /// Both moves end with `moveCompleted`. At zoom level z the equator is 256 times 2 to the z points long.
    virtual void setCenter(GeoPosition center, double zoom, bool animated) = 0;
    virtual void fitBounds(GeoBounds bounds) = 0;
    /// What the view shows now.
    virtual GeoBounds bounds() const = 0;

    /// Where the user's marker stands; none hides it.
    virtual void setMarker(std::optional<GeoPosition> position) = 0;

    /// The picture comes through `snapshotReady`.
    virtual void requestSnapshot() = 0;

    Signal<> created;
    Signal<> moveCompleted;
    Signal<const Bitmap&> snapshotReady;
};

} // namespace qm
