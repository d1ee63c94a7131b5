/*
 * Hands out glows from a single pool, each filled from an item before the caller gets it.
 */
#pragma once

#include "screens/runner/views/CollectibleItemHighlight.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The glows of collectibles.
class CollectibleItemHighlightPool final : public ViewPool<CollectibleItemHighlight> {
public:
    // The pool is built on the first call.
    static CollectibleItemHighlightPool& instance() {
        static CollectibleItemHighlightPool pool;
        return pool;
    }

    Owned<CollectibleItemHighlight> get(const RunnerGameItemVO& data) {
        Owned<CollectibleItemHighlight> glow = take();
        glow->setData(data);
        return glow;
    }
};

} // namespace qm
