/*
 * Draws the bubble and its arrow in one sprite that carries the drop shadow, so that they cast it
 * as one shape, while the text lies outside that sprite and on top. The texture gives the width,
 * and `setText` derives the height from the wrapped text.
 */
#include "screens/mission/story/SpeechBubble.h"

#include "engine/display/Image.h"
#include "engine/text/TrueTypeText.h"
#include "services/assets/Assets.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr Rectangle STRETCHED_MIDDLE{15, 15, 215, 135};
/// How far the arrow's top lies behind the bubble's lower edge.
constexpr double ARROW_OVERLAP = 12;

} // namespace

SpeechBubble::SpeechBubble()
    : _shadowed(add<Sprite>()),
      _arrow(_shadowed.add<Image>(Assets::getTexture(TextureName::missions_shared_SpeechBubble_arrow))),
      _bubble(_shadowed.add<Image>(Assets::getTexture(TextureName::missions_shared_SpeechBubble))),
      _text(add<TrueTypeText>(
          TextFormat{.font = Fonts::ANIME_ACE, .size = 12, .color = Colors::BLACK, .align = TextAlign::CENTER})) {
    _shadowed.setFilter({.shadow = DropShadow{.distance = 8, .blur = 8}});
    _bubble.setScale9Grid(STRETCHED_MIDDLE);
    // With the pivot in the middle of the top edge, a negative scale mirrors the arrow on the
    // spot.
    _arrow.alignPivot(0.5, 0);
    _arrow.setX(_bubble.width() / 2);

    _text.setHtml(true);
    _text.setWordWrap(true);
    _text.setBoxWidth(_bubble.width() - 2 * TEXT_PADDING);
    _text.setPosition(TEXT_PADDING, TEXT_PADDING);
}

void SpeechBubble::setText(std::string_view text) {
    _text.setText(text);
    _bubble.setHeight(_text.height() + 2 * TEXT_PADDING);
    // A text 60 high gives a bubble of 80 and puts the arrow at 68.
    _arrow.setY(_bubble.height() - ARROW_OVERLAP);
}

void SpeechBubble::setArrowPointsToRight(bool toRight) {
    _arrow.setScaleX(toRight ? -1 : 1);
}

} // namespace qm
