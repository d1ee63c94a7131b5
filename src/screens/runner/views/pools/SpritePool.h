#pragma once

#include "engine/display/Sprite.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The containers of the pictures of level items. They are put back empty.
class SpritePool final : public ViewPool<SpritePool, Sprite> {};

} // namespace qm
