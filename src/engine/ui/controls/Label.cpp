/*
 * Measures and places a text through a renderer that is made only when there is something to draw.
 * Each arrange passes the box, the wrapping and the text to the renderer, then reads back its
 * size, so a changed property needs only to invalidate the layout.
 */
#include "engine/ui/controls/Label.h"

#include "engine/text/TextRenderer.h"
#include "engine/ui/theme/StockTheme.h"

namespace qm {
Label::Label(std::string text, TextRendererFactory factory) : _text(std::move(text)), _factory(std::move(factory)) {}

void Label::setTextRendererFactory(TextRendererFactory factory) {
    _factory = std::move(factory);
    _rendererIsStale = true;
    invalidate(LAYOUT_FLAG);
}

Extent Label::arrange(const SizeLimits& limits) {
    // Once a renderer exists, an empty text must go on, or the old letters would stay.
    if (_text.empty() && !_renderer) {
        return _padding.around({});
    }
    if (std::exchange(_rendererIsStale, false)) {
        replaceRenderer();
    }
    const double widest = limits.fixed.width.value_or(limits.maximum.width) - _padding.total(Axis::X);
    // An unlimited width gives no box, and a mere maximum counts only for wrapping.
    const bool hasBox = std::isfinite(widest) && (limits.fixed.width || _wordWrap);
    _renderer->setBoxWidth(hasBox ? std::optional(std::max(0.0, widest)) : std::nullopt);
    _renderer->setWordWrap(_wordWrap);
    _renderer->setText(_text);

    const Point textSize = _renderer->textSize();
    const Extent wanted = _padding.around({textSize.x, textSize.y});
    // A label that shrinks to its text is narrower than the box in which the lines were aligned.
    const double surplus = _renderer->localBounds().width + _padding.total(Axis::X) - limits.resolve(wanted).width;
    // If lines were aligned in a box of 200 but the label shrinks to 120, the surplus is 80, and a
    // leading share of 0.5 moves the renderer 40 to the left.
    _renderer->setPosition(_padding.left - surplus * leadingShare(_renderer->format().align), _padding.top);
    return wanted;
}

void Label::replaceRenderer() {
    if (_renderer) {
        _renderer->dispose();
    }
    _renderer = &addChild(_factory ? _factory() : StockTheme::text(StockTheme::bodyFormat())());
}

} // namespace qm
