/*
 * Fits a collectible's single picture to the place and size given by the first entry of a list.
 */
#include "screens/runner/views/CollectibleView.h"

#include "model/runner/level/TextureInfoVO.h"
#include "screens/runner/views/LevelTexture.h"

namespace qm {

void CollectibleView::showFirstOf(std::span<const TextureInfoVO> pictures) {
    const Rectangle area = pictures.empty() ? Rectangle{} : pictures.front().bounds;
    _image.setTexture(pictures.empty() ? Texture() : levelTexture(pictures.front().name));
    // A reused view may come with its picture still hidden by the last pickup.
    _image.setVisible(true);
    _image.setPosition(area.topLeft());
    _image.setSize(area.width, area.height);
}

} // namespace qm
