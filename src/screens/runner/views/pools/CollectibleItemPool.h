/*
 * Keeps a single pool of icons and fills each one from its item before handing it out.
 */
#pragma once

#include "screens/runner/views/CollectibleItem.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The icons of collectibles.
class CollectibleItemPool final : public ViewPool<CollectibleItem> {
public:
    // The pool is built on the first call.
    static CollectibleItemPool& instance() {
        static CollectibleItemPool pool;
        return pool;
    }

    Owned<CollectibleItem> get(const RunnerGameItemVO& data) {
        Owned<CollectibleItem> icon = take();
        icon->setData(data);
        return icon;
    }
};

} // namespace qm
