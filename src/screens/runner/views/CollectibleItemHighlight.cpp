/*
 * Fills a glow from an item's back textures and moves it from its parent, which it must have, to
 * the pool.
 */
#include "screens/runner/views/CollectibleItemHighlight.h"

#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/views/pools/CollectibleViewPool.h"

namespace qm {

void CollectibleItemHighlight::setData(const RunnerGameItemVO& data) {
    showFirstOf(data.backTextures);
}

void CollectibleItemHighlight::release() {
    CollectibleItemHighlightPool::instance().put(parent()->detachChild(*this));
}

} // namespace qm
