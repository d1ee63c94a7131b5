/*
 * Turns the index chosen in a list back into its map, so _maps must keep the order of the names.
 */
#include "screens/debug/maps/MapList.h"

#include "model/map/MapVO.h"

namespace qm {

MapList::MapList() {
    listen(chosenSignal, [this](std::size_t index) { mapChosenSignal.dispatch(_maps[index]); });
}

void MapList::setMaps(Maps maps) {
    _maps = std::move(maps);
    std::vector<std::string> names;
    for (const auto& map : _maps) {
        names.push_back(map->name);
    }
    setItems(names);
}

} // namespace qm
