#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace qm {

class Image;
class TextRenderer;

/// What a character says, in a bubble of fixed width that grows with its text.
class SpeechBubble final : public Sprite {
public:
    /// The inset of the text on every side.
    static constexpr double TEXT_PADDING = 10;

    SpeechBubble();

    /// The text is HTML.
    void setText(std::string_view text);
    /// The arrow under the bubble points to the left at first.
    void setArrowPointsToRight(bool toRight);

private:
    Sprite& _shadowed;
    Image& _arrow;
    Image& _bubble;
    TextRenderer& _text;
};

} // namespace qm
