/*
 * Holds the maps in a list that is searched by their present names; a name is checked for
 * duplicates only when a map is added.
 */
#include "model/map/user/MapsService.h"

#include "model/map/MapVO.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

void MapsService::addMap(std::shared_ptr<MapVO> map) {
    if (getMapByName(map->name)) {
        throw std::runtime_error("Map already exist with the name '" + map->name + "'");
    }
    _maps.push_back(std::move(map));
}

void MapsService::removeMap(const MapVO& map) {
    // Matches the object itself, not its name; a map that is not held changes nothing.
    std::erase_if(_maps, [&](const auto& held) { return held.get() == &map; });
}

std::shared_ptr<MapVO> MapsService::getMapByName(std::string_view name) const {
    const auto found = std::find_if(_maps.begin(), _maps.end(), [&](const auto& map) { return map->name == name; });
    return found == _maps.end() ? nullptr : *found;
}

std::string MapsService::getNextName(const std::string& name) const {
    std::string candidate = name;
    // With "Park" and "Park 2" held, "Park" gives "Park 3". The result is not reserved until a map
    // is added under it.
    for (int number = 2; getMapByName(candidate); ++number) {
        candidate = name + " " + std::to_string(number);
    }
    return candidate;
}

} // namespace qm
