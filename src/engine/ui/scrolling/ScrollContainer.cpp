/*
 * Supplies the scroller with a row or column as its content and a thin bar as its position mark.
 * Layout fixes the content's breadth, measures its length and derives the scroll range; each
 * change of position then shifts the content the opposite way and redraws the bar.
 */
#include "engine/ui/scrolling/ScrollContainer.h"

#include "engine/ui/theme/RoundedBox.h"

namespace qm {
namespace {

constexpr double BAR_THICKNESS = 4;
constexpr double BAR_MARGIN = 3;
constexpr double SHORTEST_BAR = 24;
constexpr double BAR_ALPHA = 0.4;

} // namespace

ScrollContainer::ScrollContainer(Axis axis)
    : Scroller(axis), _content(add<LayoutGroup>()),
      _scrollBar(add<RoundedBox>(RoundedBox::Look{BAR_THICKNESS / 2, 0xFFFFFF, 0xFFFFFF})) {
    if (axis == Axis::X) {
        _content.setLayout(HorizontalLayout{.verticalAlign = VerticalAlign::JUSTIFY});
    } else {
        _content.setLayout(VerticalLayout{.horizontalAlign = HorizontalAlign::JUSTIFY});
    }
    _scrollBar.setAlpha(BAR_ALPHA);
    _scrollBar.setTouchable(false);
}

ScrollAxis::Range ScrollContainer::arrangeContent(Extent view) {
    // Only the breadth is imposed, so the length follows from the children. It has to be validated
    // before its size is read below.
    PartialExtent breadth;
    breadth[across(axis())] = view[across(axis())];
    _content.imposeSize(breadth);
    _content.validate();
    setClipRect(Rectangle{0, 0, view.width, view.height});

    const double length = view[axis()];
    // Content 1000 long in a view of 400 scrolls up to 600; shorter content gets 0 and cannot
    // scroll.
    return {.maximum = std::max(0.0, _content.actualSize()[axis()] - length),
            .viewLength = length,
            .pageLength = _snapToPages ? length : 0};
}

void ScrollContainer::showPosition() {
    _content.setPosition(axis() == Axis::X ? Point{-scrollPosition(), 0} : Point{0, -scrollPosition()});
    _scrollBar.setVisible(!_snapToPages && maxScrollPosition() > 0);
    if (_scrollBar.visible()) {
        showScrollBar();
    }
}

// Needs a positive maximum, which `showPosition` checks, since the position is divided by it. For
// a view of 400 and a maximum of 600 the track is 394 and the bar 394 * 400 / 1000 = 157.6 long.
void ScrollContainer::showScrollBar() {
    const Extent view = actualSize();
    const double track = view[axis()] - 2 * BAR_MARGIN;
    Extent size{BAR_THICKNESS, BAR_THICKNESS};
    size[axis()] = std::max(SHORTEST_BAR, track * view[axis()] / (view[axis()] + maxScrollPosition()));

    Extent corner{view.width - BAR_MARGIN - BAR_THICKNESS, view.height - BAR_MARGIN - BAR_THICKNESS};
    // Content pulled past an end gives a share outside 0 to 1; the clamp keeps the bar on its
    // track.
    corner[axis()] = BAR_MARGIN + (track - size[axis()]) * std::clamp(scrollPosition() / maxScrollPosition(), 0.0, 1.0);
    _scrollBar.setSize(size.width, size.height);
    _scrollBar.setPosition(corner.width, corner.height);
}

} // namespace qm
