/*
 * Builds a bar from three side groups, each a horizontal row, with the title as the first item of
 * the centre one. The anchors place the groups, and arranged then corrects the centre so that it
 * keeps clear of both sides.
 */
#include "engine/ui/controls/Header.h"

#include "engine/ui/theme/StockButton.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double HEIGHT = 62;
constexpr double GAP = 8;

} // namespace

Header::Header(const std::string& title)
    : _left(addSide({.left = GAP, .verticalCenter = 0})), _center(addSide({.verticalCenter = 0})),
      _right(addSide({.right = GAP, .verticalCenter = 0})),
      _title(_center.add<Label>("", StockTheme::text(StockTheme::headingFormat()))) {
    setBackgroundSkin(StockTheme::headerSkin());
    setHeight(HEIGHT);
    setTitle(title);
}

void Header::setTitle(const std::string& title) {
    _title.setText(title);
    // An empty title is taken out of the row, so that it leaves no gap before centre buttons.
    _title.setIncludeInLayout(!title.empty());
}

Button& Header::addButton(Side side, const std::string& label) {
    return (side == Side::LEFT ? _left : side == Side::RIGHT ? _right : _center).add<StockButton>(label);
}

LayoutGroup& Header::addSide(const Placement& layoutData) {
    auto& side = place<LayoutGroup>(layoutData);
    side.setLayout(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::MIDDLE});
    return side;
}

void Header::arranged() {
    const double start = _left.bounds().right() + GAP;
    const double room = std::max(0.0, _right.x() - GAP - start);
    // With a width of 400, a left group ending at 100 and a right one starting at 340, start is
    // 108 and room is 224. A centre 200 wide keeps its scale and moves from 100 to 108. One 448
    // wide is halved first.
    _center.setScale(_center.actualWidth() > room ? room / _center.actualWidth() : 1);
    const double centred = (actualWidth() - _center.width()) / 2;
    _center.setPosition(std::max(start, std::min(centred, start + room - _center.width())),
                        (actualHeight() - _center.height()) / 2);
}

} // namespace qm
