/*
 * Maps an endless row of slots onto a finite list of items. Slots are numbered through all
 * integers, and a modulo turns a slot into an item, so the scroll position decides which slots
 * need renderers. showPosition() drops those out of view and creates those missing, while taps and
 * selectIndex() only scroll and leave placing to it.
 */
#include "engine/ui/scrolling/SpinnerList.h"

namespace qm {
namespace {

constexpr double TAP_SCROLL_TIME = 0.5;

} // namespace

SpinnerList::SpinnerList(Extent slotSize, double gap) : Scroller(Axis::X), _slotSize(slotSize), _gap(gap) {
    // The empty case is split off because indexOfSlot() divides by the count.
    listen(*this, SCROLL_COMPLETE, [this] { select(_count > 0 ? indexOfSlot(pageIndex()) : -1); });
}

void SpinnerList::setItems(int count, RendererFactory factory) {
    // Renderers are looked up by slot alone, so an entry left here would show an old item.
    _renderersBySlot.clear();
    removeChildren();
    _count = count;
    _factory = std::move(factory);
    invalidate(LAYOUT_FLAG);
    scrollToPosition(0);
}

void SpinnerList::selectIndex(int index, double duration) {
    if (index < 0 || index >= _count) {
        return;
    }
    const int ahead = indexOfSlot(index - pageIndex());
    // Past half the row, the way back is shorter: with 10 items, going from slot 1 to item 9 is 8
    // ahead, so it becomes -2 and ends at slot -1, which is item 9 again.
    scrollToPosition((pageIndex() + (ahead > _count / 2 ? ahead - _count : ahead)) * pitch(), duration);
    select(index);
}

std::vector<Control*> SpinnerList::renderers() const {
    std::vector<Control*> inView;
    for (const auto& entry : _renderersBySlot) {
        inView.push_back(entry.second);
    }
    return inView;
}

Extent SpinnerList::arrange(const SizeLimits& limits) {
    Scroller::arrange(limits);
    return _slotSize;
}

ScrollAxis::Range SpinnerList::arrangeContent(Extent view) {
    const double reach = _count > 1 ? INFINITE : 0;
    return {.minimum = -reach, .maximum = reach, .viewLength = view.width, .pageLength = pitch(), .skipsPages = true};
}

void SpinnerList::showPosition() {
    if (_count == 0) {
        return;
    }
    // The distance from the middle at which a slot just leaves the view. With a width of 300,
    // slots of 100 and no gap it is 200, so slots -1 to 1 show at position 0.
    const double reach = (actualWidth() + _slotSize.width) / 2;
    const int first = toInt32(std::floor((scrollPosition() - reach) / pitch())) + 1;
    const int last = toInt32(std::ceil((scrollPosition() + reach) / pitch())) - 1;
    std::erase_if(_renderersBySlot, [&](const auto& entry) {
        if (entry.first < first || entry.first > last) {
            entry.second->dispose();
        }
        return entry.second->disposed();
    });
    for (int slot = first; slot <= last; ++slot) {
        Control& renderer = _renderersBySlot.contains(slot) ? *_renderersBySlot[slot] : createRenderer(slot);
        renderer.setPosition((actualWidth() - _slotSize.width) / 2 + slot * pitch() - scrollPosition(),
                             (actualHeight() - _slotSize.height) / 2);
        // The middle slot goes in front of neighbours that overlap it.
        if (slot == pageIndex()) {
            setChildIndex(renderer, numChildren());
        }
    }
}

Control& SpinnerList::createRenderer(int slot) {
    Owned<Control> made = _factory(indexOfSlot(slot));
    made->setSize(_slotSize.width, _slotSize.height);
    Control& renderer = addChildAt(std::move(made), 0);
    _renderersBySlot[slot] = &renderer;
    renderer.listen(renderer, Event::TRIGGERED, [this, slot] {
        // The slot is captured, not the item, since one item can be in view several times.
        if (slot != pageIndex()) {
            scrollToPosition(slot * pitch(), TAP_SCROLL_TIME);
        }
    });
    return renderer;
}

void SpinnerList::select(int index) {
    // The new index is stored before the event, so listeners read it; repeating a selection is
    // silent.
    if (std::exchange(_selectedIndex, index) != index) {
        dispatchEventWith(Event::CHANGE);
    }
}

} // namespace qm
