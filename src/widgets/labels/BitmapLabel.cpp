/*
 * Turns the label's style properties into a factory that makes its text renderers. Setters only
 * mark the style invalid, so several changes before a draw cost one new factory.
 */
#include "widgets/labels/BitmapLabel.h"

#include "engine/text/BitmapText.h"

namespace qm {

BitmapLabel::BitmapLabel(std::string fontName, TextAlign align, Color color)
    : _format{.font = std::move(fontName), .color = color, .align = align} {}

void BitmapLabel::draw() {
    if (isInvalid(TEXT_STYLE_FLAG)) {
        // A null factory drops the one set earlier, which brings back the theme's look once the
        // font name is emptied.
        setTextRendererFactory(_format.font.empty() ? nullptr : bitmapTextFactory(_format, effects()));
    }
}

DistanceFieldStyle BitmapLabel::effects() const {
    // Tested before the outline, so the shadow wins when both are on.
    if (_distanceFieldFont && _dropShadowEnabled) {
        return {.shadow = _dropShadow};
    }
    if (_distanceFieldFont && _outlineEnabled) {
        return {.outline = _outline};
    }
    return {};
}

TextRendererFactory bitmapTextFactory(const TextFormat& format, const DistanceFieldStyle& effects) {
    // Captured by value, since the factory runs after the caller's arguments may be gone.
    return [format, effects] { return makeOwned<BitmapText>(format, effects); };
}

} // namespace qm
