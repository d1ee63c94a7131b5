#pragma once

#include "base/context/Actor.h"

#include <memory>
#include <vector>

namespace qm {

class MapVO;

/// The maps made in the map editor, each under a name of its own. Their files are the commands' business.
class MapsService final : public Actor {
public:
    explicit MapsService(EventBus& bus) : Actor(bus) {}

    /// Throws when the name is taken.
    void addMap(std::shared_ptr<MapVO> map);
    void removeMap(const MapVO& map);

    /// Null when there is none.
    std::shared_ptr<MapVO> getMapByName(std::string_view name) const;
    /// The first free one of "Name", "Name 2", "Name 3"...
    std::string getNextName(const std::string& name) const;
    /// In the order in which they were added.
    std::vector<std::shared_ptr<MapVO>> getAllMaps() const { return _maps; }

private:
    std::vector<std::shared_ptr<MapVO>> _maps;
};

} // namespace qm
