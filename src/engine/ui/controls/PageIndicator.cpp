/*
 * Rebuilds the row of dots whenever the page count or the selected index has changed. An index
 * outside the pages leaves every dot normal.
 */
#include "engine/ui/controls/PageIndicator.h"

#include "engine/display/Image.h"

namespace qm {

PageIndicator::PageIndicator(Texture normalDot, Texture selectedDot)
    : _normalDot(std::move(normalDot)), _selectedDot(std::move(selectedDot)) {
    setLayout(HorizontalLayout{.gap = 8, .verticalAlign = VerticalAlign::MIDDLE});
}

void PageIndicator::draw() {
    if (isInvalid(PAGES_FLAG)) {
        removeChildren();
        for (int page = 0; page < _pageCount; ++page) {
            add<Image>(page == _selectedIndex ? _selectedDot : _normalDot);
        }
    }
}

} // namespace qm
