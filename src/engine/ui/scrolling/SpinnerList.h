#pragma once

#include "engine/ui/scrolling/Scroller.h"

#include <functional>
#include <map>

namespace qm {

/// A row of equal slots that repeats without end. It comes to rest with one item in its middle, which is then the
/// selected one (`Event::CHANGE`). Only the slots in view have renderers, and they are not clipped.
///
/// The list is as high as a slot. A renderer that dispatches `Event::TRIGGERED` beside the middle is brought there.
class SpinnerList : public Scroller {
public:
    /// Makes the renderer of the item with this index; the list sizes and places it.
    using RendererFactory = std::function<Owned<Control>(int index)>;

    /// With a negative gap, neighbouring slots overlap.
    SpinnerList(Extent slotSize, double gap);

    /// Replaces all items, and selects the first.
    void setItems(int count, RendererFactory factory);

    /// -1 while the list is empty.
    int selectedIndex() const { return _selectedIndex; }
    /// Selects an item at once, and brings it to the middle by the shorter way in about so many seconds; 0 jumps.
    void selectIndex(int index, double duration = 0);

    /// From left to right.
    std::vector<Control*> renderers() const;

protected:
    Extent arrange(const SizeLimits& limits) override;
    ScrollAxis::Range arrangeContent(Extent view) override;
    void showPosition() override;

private:
    double pitch() const { return _slotSize.width + _gap; }
    int indexOfSlot(int slot) const { return (slot % _count + _count) % _count; }
    Control& createRenderer(int slot);
    void select(int index);

    Extent _slotSize;
    double _gap;
    int _count = 0;
    RendererFactory _factory;
    int _selectedIndex = -1;
    /// Slot 0 lies in the middle at position 0; the slots go on in both directions.
    std::map<int, Control*> _renderersBySlot;
};

} // namespace qm
