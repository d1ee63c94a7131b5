#pragma once

#include "engine/display/Sprite.h"

namespace qm {

class BitmapText;
class Image;

/// The points of a pickup, written on a glow.
class CollectibleItemBonus final : public Sprite {
public:
    CollectibleItemBonus();

    /// A text too large for the glow shrinks to fit.
    void setText(std::string_view text);
    void setColor(Color color);

private:
    Image& _background;
    BitmapText& _label;
};

} // namespace qm
