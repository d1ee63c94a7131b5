#pragma once

#include "engine/ui/controls/LayoutGroup.h"
#include "engine/ui/scrolling/Scroller.h"

namespace qm {

/// Shows a part of a long row or column. It has no size of its own, so give it one or anchor it.
class ScrollContainer : public Scroller {
public:
    explicit ScrollContainer(Axis axis = Axis::Y);

    /// The row or column to add children to. It is as broad as the container, and stretches them across.
    LayoutGroup& content() const { return _content; }
    /// Comes to rest only on whole lengths of the container, one page for each swipe, and shows no scroll bar.
    void setSnapToPages(bool snap) { change(_snapToPages, snap, LAYOUT_FLAG); }

protected:
    ScrollAxis::Range arrangeContent(Extent view) override;
    void showPosition() override;

private:
    void showScrollBar();

    LayoutGroup& _content;
    DisplayObject& _scrollBar;
    bool _snapToPages = false;
};

} // namespace qm
