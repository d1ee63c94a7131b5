#pragma once

#include "screens/debug/maps/MapList.h"

namespace qm {

/// Offers the user-made maps to the compass's debug layer.
class MapSelectorPopUp final : public LayoutGroup {
public:
    explicit MapSelectorPopUp(MapList::Maps maps);

    /// Carries the map that was chosen, or null when the pop-up is to close without a choice.
    Signal<std::shared_ptr<MapVO>> closeSignal;
};

} // namespace qm
