#pragma once

#include "device/ISatelliteMap.h"
#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

/// Keeps the system's satellite map over its own area, from its first layout until it is disposed.
class MapView final : public LayoutGroup {
public:
    static constexpr std::string_view POSITION_FLAG = "x";

    explicit MapView(ISatelliteMap& nativeMap);

    /// The system's map, once the system has made it; null before.
    ISatelliteMap* nativeMap() const { return _state == State::CREATED ? &_nativeMap : nullptr; }
    /// Where it stands, in pixels.
    const Rectangle& mapBounds() const { return _mapBounds; }

    /// The system's map cannot slide with the screen, so it is hidden while the view is locked.
    void lock() { setLocked(true); }
    void unlock() { setLocked(false); }

    /// The marker appears with the first position that comes once the map exists.
    void setUserLocation(double lon, double lat);
    void setUserPositionVisible(bool visible);
    /// Centres the map on the user, if both are there.
    void showUserLocation(bool animated = false);

private:
    enum class State { NONE, REQUESTED, CREATED };

    void setLocked(bool locked);
    void placeNativeMap();
    void updateMarker();
    void nativeMap_createdHandler(std::optional<GeoPosition> center);

    void transformChanged() override { invalidate(POSITION_FLAG); }
    void draw() override;
    void destroy() override;

    ISatelliteMap& _nativeMap;
    State _state = State::NONE;
    Rectangle _mapBounds;
    bool _locked = false;
    std::optional<GeoPosition> _userPosition;
    bool _userPositionVisible = true;
};

} // namespace qm
