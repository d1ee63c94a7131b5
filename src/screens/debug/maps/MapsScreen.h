#pragma once

#include "screens/debug/ToolScreen.h"
#include "screens/debug/maps/MapList.h"

namespace qm {

/// The map editor's first screen: the list of the user-made maps.
class MapsScreen final : public ToolScreen {
public:
    MapsScreen();

    void setMaps(MapList::Maps maps) { _list.setMaps(std::move(maps)); }

    Signal<std::shared_ptr<MapVO>> openMapDetailsSignal;
    Signal<> addNewMapSignal;

private:
    MapList& _list;
};

} // namespace qm
