/*
 * Places text in three steps: runs become a flat list of characters, that list is cut into lines,
 * and each line is set below the one before. Alignment comes last, because without a box it needs
 * the longest line's width. Characters point into `_runs` and lines into `_characters`, so neither
 * vector may change size once it is in use.
 */
#include "engine/text/TextLayout.h"

#include "base/math/Numbers.h"

#include <algorithm>

namespace qm {

namespace {

// A box that was given a text's own measured width must not break that text over a rounding error.
constexpr double WIDTH_TOLERANCE = 1e-6;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

/// The room that a character takes at the end of a line.
double lastAdvance(const TextLayout::Character& character) {
    return character.glyph->advance * character.run->scale;
}

} // namespace

TextLayout::TextLayout(std::vector<Run> runs, std::optional<double> boxWidth, bool wordWrap) : _runs(std::move(runs)) {
    collectCharacters();

    const double maxWidth = wordWrap && boxWidth ? *boxWidth + WIDTH_TOLERANCE : INFINITE;
    std::vector<Line> lines;
    for (std::size_t start = 0, end = 0; start < _characters.size(); start = end) {
        // `endOfLine` always passes `start`, so the loop advances and no line is empty, as the
        // calls of `front()` require.
        end = endOfLine(start, maxWidth);
        lines.push_back(placeLine(std::span(_characters).subspan(start, end - start)));
    }

    for (const Line& line : lines) {
        const TextAlign align = line.characters.front().run->content.format.align;
        // With a box of 100 and a line of 60, a centred line moves by 20 and a right-aligned one
        // by 40.
        const double indent = (boxWidth.value_or(_size.x) - line.width) * leadingShare(align);
        for (Character& character : line.characters) {
            character.pen.x += indent;
        }
    }
}

void TextLayout::collectCharacters() {
    for (const Run& run : _runs) {
        if (!run.font) {
            continue;
        }
        const std::u32string& text = run.content.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t code = text[i] == U'\t' ? U' ' : text[i];
            // A newline borrows the space's glyph and so becomes a character too, which gives an
            // empty line its height.
            if (const auto* glyph = run.font->glyph(code == U'\n' ? U' ' : code)) {
                // At the last character, `text[i + 1]` is the terminating null, which a const
                // string allows to be read.
                const double advance = (glyph->advance + run.font->kerning(code, text[i + 1])) * run.scale;
                _characters.push_back({&run, glyph, code, {}, advance + run.content.format.letterSpacing});
            }
        }
    }
}

std::size_t TextLayout::endOfLine(std::size_t start, double maxWidth) const {
    std::optional<std::size_t> lastBreak;
    double x = 0;
    for (std::size_t i = start; i < _characters.size(); ++i) {
        const Character& character = _characters[i];
        if (character.code == U'\n') {
            return i + 1;
        }
        // Blanks never overflow; they hang over the edge. With room for 50 and characters 10 wide,
        // "abc defg" overflows at "e" and breaks after the space, while "abcdefg" has no such
        // place and breaks before "f".
        if (i > start && !isBlank(character.code) && x + lastAdvance(character) > maxWidth) {
            return lastBreak.value_or(i);
        }
        if (character.code == U' ' || character.code == U'-') {
            lastBreak = i + 1;
        }
        x += character.advance;
    }
    return _characters.size();
}

TextLayout::Line TextLayout::placeLine(std::span<Character> characters) {
    double ascent = 0;
    double descent = 0;
    for (const Character& character : characters) {
        const auto& metrics = character.run->font->metrics();
        ascent = std::max(ascent, metrics.baseline * character.run->scale);
        descent = std::max(descent, (metrics.lineHeight - metrics.baseline) * character.run->scale);
    }
    // Lines must be placed in order, since `_size.y` is the bottom of the last one. With ascent
    // 20, descent 5 and leading 2, the second line's top is 27, its baseline 47 and its bottom 52.
    const double top = _size.y > 0 ? _size.y + characters.front().run->content.format.leading : 0;

    Line line{characters, 0};
    Point pen{0, top + ascent};
    for (Character& character : characters) {
        character.pen = pen;
        if (!isBlank(character.code)) {
            line.width = pen.x + lastAdvance(character);
        }
        pen.x += character.advance;
    }
    _size = {std::max(_size.x, line.width), top + ascent + descent};
    return line;
}

} // namespace qm
