#pragma once

#include "engine/display/Texture.h"
#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

/// A row of dots, one for each page, of which one stands out.
class PageIndicator final : public LayoutGroup {
public:
    PageIndicator(Texture normalDot, Texture selectedDot);

    void setPageCount(int count) { change(_pageCount, count, PAGES_FLAG); }
    void setSelectedIndex(int index) { change(_selectedIndex, index, PAGES_FLAG); }

private:
    static constexpr std::string_view PAGES_FLAG = "pages";

    void draw() override;

    Texture _normalDot;
    Texture _selectedDot;
    int _pageCount = 0;
    int _selectedIndex = 0;
};

} // namespace qm
