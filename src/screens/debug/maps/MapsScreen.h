#pragma once

#include "screens/debug/ToolScreen.h"
#include "screens/debug/maps/MapList.h"

namespace qm {

/// The map editor's first screen: the list of the user-made maps.
class MapsScreen final : public ToolScreen {
public:
    static constexpr std::string_view MAPS_FLAG = "maps";

    MapsScreen();

    const MapList::Maps& maps() const { return _maps; }
    void setMaps(const MapList::Maps& maps) { change(_maps, maps, MAPS_FLAG); }

    Signal<std::shared_ptr<MapVO>> openMapDetailsSignal;
    Signal<> addNewMapSignal;

private:
    void draw() override;

    MapList& _list;
    MapList::Maps _maps;
};

} // namespace qm
