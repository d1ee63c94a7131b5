#pragma once

#include "engine/pathfinding/Tile.h"
#include "engine/ui/controls/LayoutGroup.h"

#include <string>

namespace qm {

class Button;
class Label;
class MapRenderer;
class MapVO;
class PinchZoomContainer;
class ToggleButton;

/// Lies over the compass screen and shows what the guidance is thinking: its map, its route, a plain compass and two
/// lines of figures. A tester may pick the start and the finish on the map. The layer decides nothing itself.
class CompassDebugLayer final : public LayoutGroup {
public:
    CompassDebugLayer();

    /// For the user's position and the route.
    MapRenderer& mapRenderer() const { return _mapRenderer; }

    void setMap(std::shared_ptr<MapVO> map);
    void setStartPoint(Tile tile);
    void setFinishPoint(Tile tile);
    /// Radians: of the small compass's arrow, and of the user's marker.
    void setCompassRotation(double rotation);
    void setHeading(double heading);
    void setPositionAccuracy(const std::string& text);
    void setWalkedTiles(const std::string& text);

    /// The tester wants to choose another map.
    Signal<> selectPathSignal;
    Signal<Tile> setStartPointSignal;
    Signal<Tile> setFinishPointSignal;

private:
    void arranged() override;
    void mapRenderer_touchEndedHandler(Tile tile);

    Button& _selectMapButton;
    ToggleButton& _selectFinishButton;
    ToggleButton& _selectStartButton;
    PinchZoomContainer& _mapView;
    MapRenderer& _mapRenderer;
    Sprite& _compassContainer;
    Sprite& _compassArrow;
    Button& _showMapImageButton;
    Label& _locationAccuracyLabel;
    Label& _tilesWalkedLabel;
};

} // namespace qm
