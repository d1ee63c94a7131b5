#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "screens/runner/views/IWithDestroyEffect.h"

namespace qm {

struct TextureInfoVO;

/// What a collectible's icon and its glow have in common: one picture, and a pool to go back to.
class CollectibleView : public Sprite, public IWithDestroyEffect {
public:
    /// Leaves its parent for its pool.
    virtual void release() = 0;

protected:
    Image& image() const { return _image; }
    /// Shows the first of the pictures; without any, the view is invisible.
    void showFirstOf(std::span<const TextureInfoVO> pictures);

private:
    Image& _image = add<Image>();
};

} // namespace qm
