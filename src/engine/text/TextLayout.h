#pragma once

#include "engine/text/BitmapFont.h"
#include "engine/text/TextFormat.h"

#include <memory>
#include <span>
#include <vector>

namespace qm {

/// Runs of text broken into lines, with a place for each character. Lengths are in points.
class TextLayout {
public:
    struct Run {
        TextRun content;
        /// A run without a font takes no room.
        std::shared_ptr<const BitmapFont> font;
        /// Points for each of the font's pixels.
        double scale = 1;
    };

    struct Character {
        const Run* run;
        const BitmapFont::Glyph* glyph;
        char32_t code;
        /// On the baseline.
        Point pen;
        double advance;
    };

    TextLayout() = default;
    /// Lines are aligned within `boxWidth`, or else within the longest line. With `wordWrap` they are broken to fit the
    /// box: after a space or a hyphen where there is one, and anywhere in a word that is too long by itself.
    TextLayout(std::vector<Run> runs, std::optional<double> boxWidth, bool wordWrap);

    // The characters point into the runs.
    TextLayout(TextLayout&&) = default;
    TextLayout& operator=(TextLayout&&) = default;

    std::span<const Character> characters() const { return _characters; }
    /// The longest line's width, and the height of all lines.
    Point size() const { return _size; }

private:
    struct Line {
        std::span<Character> characters;
        double width;
    };

    void collectCharacters();
    std::size_t endOfLine(std::size_t start, double maxWidth) const;
    Line placeLine(std::span<Character> characters);

    std::vector<Run> _runs;
    std::vector<Character> _characters;
    Point _size;
};

} // namespace qm
