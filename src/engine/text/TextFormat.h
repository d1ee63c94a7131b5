#pragma once

#include "base/graphics/Color.h"

#include <optional>
#include <string>

namespace qm {

enum class TextAlign { LEFT, CENTER, RIGHT };

/// The share of the spare room that lies before a line so aligned.
constexpr double leadingShare(TextAlign align) {
    return align == TextAlign::CENTER ? 0.5 : align == TextAlign::RIGHT ? 1 : 0;
}

/// How a text looks. Lengths are in points.
struct TextFormat {
    /// The name under which the font is known to `FontLibrary`.
    std::string font = {};
    /// None for the font's own size.
    std::optional<double> size = {};
    Color color = 0xFFFFFF;
    TextAlign align = TextAlign::LEFT;
    /// Added between two characters, and between two lines.
    double letterSpacing = 0;
    double leading = 0;
    /// A font without a bold face shows its normal one.
    bool bold = false;
    bool underline = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// A stretch of text in one format.
struct TextRun {
    std::u32string text;
    TextFormat format;
};

} // namespace qm
