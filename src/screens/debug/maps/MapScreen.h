#pragma once

#include "engine/pathfinding/Tile.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "screens/debug/ToolScreen.h"

namespace qm {

class MapRenderer;
class MapVO;
class PinchZoomContainer;

/// Shows a user-made map with the tools to edit it: "+" and "-" paint and erase road, "Start" and "End" pick one point
/// each, and "Calc" asks for the route between them. With no tool selected, a finger drags the map about.
class MapScreen final : public ToolScreen {
public:
    static constexpr std::string_view MAP_FLAG = "map";

    MapScreen();

    const std::shared_ptr<MapVO>& map() const { return _map; }
    void setMap(const std::shared_ptr<MapVO>& map) { change(_map, map, MAP_FLAG); }
    MapRenderer& mapRenderer() const { return _mapRenderer; }

    Signal<> calculatePathSignal;
    Signal<Tile> selectStartPointSignal;
    Signal<Tile> selectEndPointSignal;
    /// Carries each tile of a stroke, and whether it is to be walkable.
    Signal<Tile, bool> togglePointSignal;
    /// Sent once the tester has confirmed. The screen stays until it is told to go back.
    Signal<> removeMapSignal;

private:
    ToggleButton& addTool(const std::string& label, const Placement& layoutData,
                          StockTheme::Tone tone = StockTheme::Tone::PLAIN);
    void draw() override;
    void arranged() override;

    void paintTo(Tile tile);
    void mapRenderer_touchEndedHandler(Tile tile);
    void removeButton_triggeredHandler();

    PinchZoomContainer& _container;
    MapRenderer& _mapRenderer;
    ToggleGroup _tools;
    Button& _calcButton;
    ToggleButton& _endTool;
    ToggleButton& _startTool;
    ToggleButton& _paintTool;
    ToggleButton& _eraseTool;

    std::shared_ptr<MapVO> _map;
    /// Where the stroke has got to.
    Tile _previousTile;
};

} // namespace qm
