/*
 * Hands out scattered pictures with their texture and their place on the line already set.
 */
#pragma once

#include "screens/runner/views/ItemImage.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The pictures scattered over the background lines.
class ItemImagePool final : public ViewPool<ItemImagePool, ItemImage> {
public:
    Owned<ItemImage> get(Texture texture, int index, double localX) {
        Owned<ItemImage> picture = ViewPool::get();
        picture->setTexture(std::move(texture));
        // Putting a picture back does not reset these two, so each use must set both.
        picture->index = index;
        picture->localX = localX;
        return picture;
    }
};

} // namespace qm
