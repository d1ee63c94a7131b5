#pragma once

#include "engine/ui/core/Control.h"

#include <functional>
#include <string>

namespace qm {

class TextRenderer;

/// Makes the object that draws a text, with its font and style.
using TextRendererFactory = std::function<Owned<TextRenderer>()>;

/// A text that a layout can place. It is as large as its text unless it is given a size.
class Label : public Control {
public:
    Label() = default;
    explicit Label(std::string text, TextRendererFactory factory = {});

    const std::string& text() const { return _text; }
    void setText(const std::string& text) { change(_text, text, LAYOUT_FLAG); }
    /// Breaks lines at the label's width, or else at its maximum width.
    void setWordWrap(bool wordWrap) { change(_wordWrap, wordWrap, LAYOUT_FLAG); }
    void setPadding(const Padding& padding) { change(_padding, padding, LAYOUT_FLAG); }
    /// A fresh renderer is made at the next draw pass. Without a factory the label has the stock theme's font.
    void setTextRendererFactory(TextRendererFactory factory);

protected:
    Extent arrange(const SizeLimits& limits) override;

private:
    void replaceRenderer();

    std::string _text;
    bool _wordWrap = false;
    Padding _padding;
    TextRendererFactory _factory;
    bool _rendererIsStale = true;
    TextRenderer* _renderer = nullptr;
};

} // namespace qm
