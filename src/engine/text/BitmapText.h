#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace qm {

/// A text in a bitmap font that an asset manager has loaded. A distance-field font stays sharp at any size, and can
/// have a shadow or an outline.
class BitmapText final : public TextRenderer {
public:
    /// Of the effects, the shadow and the outline count; the field's range is the font's.
    explicit BitmapText(TextFormat format, const DistanceFieldStyle& effects = {}) : TextRenderer(std::move(format)) {
        setEffects(effects);
    }

private:
    std::shared_ptr<const BitmapFont> findFont(const TextFormat& format) const override {
        return FontLibrary::current().bitmapFont(format.font);
    }
};

} // namespace qm
