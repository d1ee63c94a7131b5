/*
 * Gives both kinds of collectible view the same pool code, with a separate pool for each kind.
 */
#pragma once

#include "screens/runner/views/CollectibleItem.h"
#include "screens/runner/views/CollectibleItemHighlight.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The icons of collectibles, or their glows.
template <class View>
class CollectibleViewPool final : public ViewPool<CollectibleViewPool<View>, View> {
public:
    Owned<View> get(const RunnerGameItemVO& data) {
        // The base is named in full because this get() hides the one it inherits.
        Owned<View> view = ViewPool<CollectibleViewPool, View>::get();
        view->setData(data);
        return view;
    }
};

using CollectibleItemPool = CollectibleViewPool<CollectibleItem>;
using CollectibleItemHighlightPool = CollectibleViewPool<CollectibleItemHighlight>;

} // namespace qm
