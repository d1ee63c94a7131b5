#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

namespace qm {

/// A text in one of the TrueType fonts that are built into the app.
class TrueTypeText final : public TextRenderer {
public:
    /// In points, for a format that names no size.
    static constexpr double DEFAULT_SIZE = 12;

    explicit TrueTypeText(TextFormat format) : TextRenderer(sized(std::move(format))) {}

private:
    static TextFormat sized(TextFormat format) {
        format.size = format.size.value_or(DEFAULT_SIZE);
        return format;
    }

    std::shared_ptr<const BitmapFont> findFont(const TextFormat& format) const override {
        return FontLibrary::current().trueTypeFont(format.font, format.size.value_or(DEFAULT_SIZE), format.bold);
    }
};

} // namespace qm
