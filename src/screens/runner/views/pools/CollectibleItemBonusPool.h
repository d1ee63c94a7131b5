#pragma once

#include "screens/runner/views/CollectibleItemBonus.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The scores that float up from pickups. Whoever takes one gives it its text and colour.
class CollectibleItemBonusPool final : public ViewPool<CollectibleItemBonusPool, CollectibleItemBonus> {};

} // namespace qm
