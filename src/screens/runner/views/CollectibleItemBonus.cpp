/*
 * Lays a score over a glow picture and keeps it centred there as the text changes.
 */
#include "screens/runner/views/CollectibleItemBonus.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapText.h"
#include "services/assets/Assets.h"
#include "widgets/Fonts.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

constexpr double FONT_SIZE = 43;

} // namespace

CollectibleItemBonus::CollectibleItemBonus()
    : _background(add<Image>(Assets::getTexture(TextureName::ITEM_HIGHLIGHT))),
      _label(add<BitmapText>(TextFormat{.font = Fonts::SUBACCUZ_REGULAR, .size = FONT_SIZE})) {
    setText("0");
}

void CollectibleItemBonus::setText(std::string_view text) {
    _label.setText(text);
    const Rectangle room = _background.bounds();
    const Point size = _label.textSize();
    // The smallest ratio wins, and 1 keeps short texts from growing. A text of 200 by 40 in a room
    // of 100 by 50 gets min(1, 0.5, 1.25) = 0.5.
    _label.setScale(std::min({1.0, room.width / size.x, room.height / size.y}));
    _label.alignPivot();
    _label.setPosition(room.center());
}

void CollectibleItemBonus::setColor(Color color) {
    TextFormat format = _label.format();
    format.color = color;
    _label.setFormat(format);
}

} // namespace qm
