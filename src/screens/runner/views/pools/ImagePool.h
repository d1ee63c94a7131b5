#pragma once

#include "engine/display/Image.h"
#include "screens/runner/views/pools/ViewPool.h"

namespace qm {

/// The pictures of level items, and those that float up from peppers and poisons.
class ImagePool final : public ViewPool<ImagePool, Image> {
public:
    Owned<Image> get(Texture texture) {
        Owned<Image> image = ViewPool::get();
        image->setTexture(std::move(texture));
        return image;
    }
};

} // namespace qm
