/*
 * Places a single word-wrapped label in the scrolling column and gives it a TrueType renderer for
 * plain or HTML text.
 */
#include "engine/ui/scrolling/ScrollText.h"

#include "engine/text/TrueTypeText.h"

namespace qm {

ScrollText::ScrollText(const TextFormat& format, Markup markup) : _label(content().add<Label>()) {
    _label.setWordWrap(true);
    _label.setTextRendererFactory([format, markup] {
        auto renderer = makeOwned<TrueTypeText>(format);
        renderer->setHtml(markup == Markup::HTML);
        return renderer;
    });
}

} // namespace qm
