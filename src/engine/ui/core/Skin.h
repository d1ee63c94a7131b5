#pragma once

#include "base/lifetime/Weak.h"
#include "engine/display/Sprite.h"
#include "engine/ui/layout/LayoutTypes.h"

namespace qm {

/// A picture that a control stretches over an area, remembered with the size it came with.
class Skin {
public:
    /// Disposes the previous picture and makes the new one, if there is one, a child of the holder.
    void replace(Owned<DisplayObject> picture, Sprite& holder, int index);

    /// Null when there is no picture.
    DisplayObject* get() const { return _picture.get(); }
    Extent naturalSize() const { return _naturalSize; }
    void cover(const Rectangle& area) const;

private:
    Weak<DisplayObject> _picture;
    Extent _naturalSize;
};

} // namespace qm
