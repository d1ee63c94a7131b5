/*
 * Shows an icon and a wrapped text in a centred row on a half-transparent plate. Setters only mark
 * what changed, draw() passes it to the children, and arrange() limits the text's width to the
 * room there is before the row is laid out.
 */
#include "screens/mission/BottomBar.h"

#include "engine/display/Image.h"
#include "engine/ui/theme/RoundedBox.h"
#include "services/assets/Assets.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/Stage2DUtils.h"
#include "widgets/labels/DistanceFieldBitmapLabel.h"

#include <algorithm>

namespace qm {

namespace {

constexpr double GAP = 10;
constexpr double TEXT_SIZE = 25;
constexpr double TEXT_MAX_WIDTH = 250;
constexpr DistanceFieldStyle::Shadow SHADOW{.offset = {0, 3.5}, .alpha = 0.4};
/// White words need a plate, since anything may lie behind them: pale sand, a dial, whatever the camera sees.
constexpr RoundedBox::Look PLATE{.radius = 16, .topColor = Colors::INK, .bottomColor = Colors::INK};
constexpr double PLATE_ALPHA = 0.7;
constexpr Padding PADDING{.top = 3, .right = 12, .bottom = 3, .left = 8};

} // namespace

void BottomBar::initialize() {
    setLayout(HorizontalLayout{.gap = GAP,
                               .horizontalAlign = HorizontalAlign::CENTER,
                               .verticalAlign = VerticalAlign::MIDDLE,
                               .padding = PADDING});
    auto plate = makeOwned<RoundedBox>(PLATE);
    // The alpha is set on the plate alone, so the icon and the text stay opaque.
    plate->setAlpha(PLATE_ALPHA);
    setBackgroundSkin(std::move(plate));

    _icon = &add<Image>(Stage2DUtils::emptyTexture());

    auto& text = add<DistanceFieldBitmapLabel>(Fonts::AGENCY_FB, TEXT_SIZE);
    text.setDropShadowEnabled(true);
    text.setDropShadow(SHADOW);
    text.setWordWrap(true);
    _text = &text;
}

void BottomBar::draw() {
    if (isInvalid(LABEL_FLAG)) {
        _text->setText(_label);
    }
    // An empty name is skipped, which leaves the placeholder from initialize() in place.
    if (isInvalid(ICON_TEXTURE_FLAG) && !_iconTexture.empty()) {
        _icon->setTexture(Assets::getTexture(_iconTexture));
        // The icon's width counts in arrange(), so a new texture calls for a new layout.
        invalidate(LAYOUT_FLAG);
    }
    if (isInvalid(ICON_COLOR_FLAG)) {
        _icon->setColor(_iconColor);
    }
}

Extent BottomBar::arrange(const SizeLimits& limits) {
    // On a narrow phone the text must wrap sooner, or it would run off the screen.
    const double room = limits.resolve({INFINITE, 0}).width - PADDING.left - _icon->width() - GAP - PADDING.right;
    // In a width of 300 with an icon 40 wide, 300 - 8 - 40 - 10 - 12 leaves 230, so the text wraps
    // there. In a width of 400 there would be 330, and the limit of 250 holds. It must be set
    // before the base class arranges the row.
    _text->setMaxSize({std::min(TEXT_MAX_WIDTH, room), INFINITE});
    return LayoutGroup::arrange(limits);
}

} // namespace qm
