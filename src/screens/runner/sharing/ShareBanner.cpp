/*
 * Builds a row of a turned arrow and three pieces of text on a white ground. The sentence is split
 * so that the hashtag can have its own color, and each piece is translated separately.
 */
#include "screens/runner/sharing/ShareBanner.h"

#include "base/math/Numbers.h"
#include "base/text/Utf8.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/TextureName.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

constexpr double PADDING = 10;
constexpr double GAP = 3;
constexpr double FONT_SIZE = 12;
constexpr Color HASHTAG_COLOR = 0xF07F0E;

} // namespace

ShareBanner::ShareBanner() {
    setLayout(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::MIDDLE, .padding = Padding::all(PADDING)});
    setBackgroundSkin(makeOwned<Quad>(1, 1, Colors::WHITE));

    addArrow();
    add<Quad>(1, 1, Colors::WHITE); // a little more room after the arrow
    addWords(_("Insert"), Colors::BLACK);
    addWords(_("#QUILLM2018"), HASHTAG_COLOR);
    Label& rest = addWords(_("here & publish for all in order to participate"), Colors::BLACK);
    // The last piece takes the width that is left and wraps, so a long translation makes the strip
    // higher and not wider.
    rest.setWordWrap(true);
    rest.setLayoutData({.percentWidth = 100});
}

void ShareBanner::addArrow() {
    // A layout ignores the rotation of a child, but not that of the child's content.
    auto& arrow = add<Sprite>().add<Image>(Assets::getTexture(TextureName::BACK_BUTTON));
    // The pivot at the bottom left keeps the turned picture inside its sprite. A picture 20 wide
    // and 30 high covers y from -30 to 0 before the turn; a quarter turn moves it to x from 0 to
    // 30 and y from 0 to 20.
    arrow.alignPivot(0, 1);
    arrow.setRotation(PI / 2);
    arrow.setColor(Colors::BLACK);
}

Label& ShareBanner::addWords(const std::string& text, Color color) {
    auto& label = add<SubaccuzLabel>(FONT_SIZE, TextAlign::LEFT, color);
    label.setDropShadowEnabled(false);
    // Upper case is applied after the translation, so the keys keep their normal spelling.
    label.setText(Utf8::toUpperCase(text));
    return label;
}

} // namespace qm
