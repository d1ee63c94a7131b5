#pragma once

#include "engine/ui/scrolling/List.h"

namespace qm {

class MapVO;

/// A list of maps, by their names.
class MapList final : public List {
public:
    using Maps = std::vector<std::shared_ptr<MapVO>>;

    MapList();

    void setMaps(Maps maps);

    Signal<std::shared_ptr<MapVO>> mapChosenSignal;

private:
    Maps _maps;
};

} // namespace qm
