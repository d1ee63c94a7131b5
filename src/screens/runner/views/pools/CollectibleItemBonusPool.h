#pragma once

#include "screens/runner/views/CollectibleItemBonus.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The scores that float up from pickups. Whoever takes one gives it its text and colour.
class CollectibleItemBonusPool final : public ViewPool<CollectibleItemBonus> {
public:
    static CollectibleItemBonusPool& instance() {
        static CollectibleItemBonusPool pool;
        return pool;
    }

    Owned<CollectibleItemBonus> get() { return take(); }
};

} // namespace qm
