#pragma once

#include "engine/text/TextFormat.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/scrolling/ScrollContainer.h"

namespace qm {

/// A long TrueType text that wraps at the control's width and scrolls up and down.
class ScrollText final : public ScrollContainer {
public:
    enum class Markup { PLAIN, HTML };

    /// For HTML, the format is the one that the tags start from.
    ScrollText(const TextFormat& format, Markup markup);

    const std::string& text() const { return _label.text(); }
    void setText(const std::string& text) { _label.setText(text); }
    /// Around the text; it scrolls with it.
    void setPadding(const Padding& padding) { _label.setPadding(padding); }

private:
    Label& _label;
};

} // namespace qm
