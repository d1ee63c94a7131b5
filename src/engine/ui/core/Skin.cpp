/*
 * Swaps a control's picture and stretches it over an area, whatever its pivot.
 */
#include "engine/ui/core/Skin.h"

namespace qm {

void Skin::replace(Owned<DisplayObject> picture, Sprite& holder, int index) {
    if (_picture) {
        _picture->dispose();
    }
    _naturalSize = {};
    if (picture) {
        _picture = *picture;
        _naturalSize = {picture->width(), picture->height()};
        holder.addChildAt(std::move(picture), index);
    }
}

void Skin::cover(const Rectangle& area) const {
    if (_picture) {
        _picture->setSize(area.width, area.height);
        const Point pivot = _picture->pivot();
        // The position is that of the pivot: a pivot 10 in at scale 2 shifts it by 20. The scale
        // is read after setSize(), which may change it.
        _picture->setPosition(area.x + pivot.x * _picture->scaleX(), area.y + pivot.y * _picture->scaleY());
    }
}

} // namespace qm
