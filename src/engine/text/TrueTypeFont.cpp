/*
 * Draws the letters of an outline font onto one texture page per pixel size and wraps each page in
 * a BitmapFont. atSize rounds the size to a whole em, reuses a font of that em that is still held
 * somewhere, or else has Outlines arrange the cells, paint them and measure them. The cells tie
 * these steps together: the painter and the glyph regions must use the same ones, or letters would
 * be cut from the wrong places.
 */
#include "engine/text/TrueTypeFont.h"

#include "base/math/Numbers.h"

#include <stb_truetype.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qm {

namespace {

// The letters and signs of English and French.
constexpr std::pair<char32_t, char32_t> CHARACTER_RANGES[] = {
    {0x20, 0x7E}, {0xA0, 0x17F}, {0x2010, 0x203A}, {0x20AC, 0x20AC}};

// A larger text is drawn from letters of this size, stretched.
constexpr int LARGEST_EM = 96;
constexpr int PAGE_WIDTH_IN_EMS = 12;
// Clear pixels around each letter, so that its edge is blended with nothing but them.
constexpr int MARGIN = 1;
constexpr std::size_t SMALLEST_FILE = 12;

} // namespace

class TrueTypeFont::Outlines {
public:
    /// Where a letter is drawn on the page.
    struct Cell {
        char32_t code;
        int index;
        int x, y, width, height;
        Point offset;
    };

    explicit Outlines(Bytes file) : _file(std::move(file)) {
        // stb_truetype is not told how long the data is, so a file shorter than SMALLEST_FILE is
        // turned down before the library reads any of it.
        const int start = _file.size() < SMALLEST_FILE ? -1 : stbtt_GetFontOffsetForIndex(_file.data(), 0);
        if (start < 0 || !stbtt_InitFont(&_info, _file.data(), start)) {
            throw std::runtime_error("Not a TrueType font");
        }
    }

    float scaleFor(int em) const { return stbtt_ScaleForMappingEmToPixels(&_info, static_cast<float>(em)); }

    // The descent is negative in font units, so subtracting it adds to the height. Half of the
    // line gap goes above the letters: ascent 800, descent -200 and gap 100 at a scale of 0.02
    // give a line height of 22 and a baseline of 17.
    BitmapFont::Metrics metrics(int em) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&_info, &ascent, &descent, &gap);
        const double scale = scaleFor(em);
        return {.size = static_cast<double>(em),
                .lineHeight = roundHalfUp((ascent - descent + gap) * scale),
                .baseline = roundHalfUp((ascent + gap / 2.0) * scale)};
    }

    double advance(const Cell& cell, int em) const {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&_info, cell.index, &advance, nullptr);
        return advance * static_cast<double>(scaleFor(em));
    }

    /// Sets the letters out in rows.
    std::vector<Cell> arrange(int em, int pageWidth) const {
        const float scale = scaleFor(em);
        std::vector<Cell> cells;
        int x = 0, y = 0, rowHeight = 0;
        for (const auto& [first, last] : CHARACTER_RANGES) {
            for (char32_t code = first; code <= last; ++code) {
                const int index = stbtt_FindGlyphIndex(&_info, static_cast<int>(code));
                // Index 0 stands for a character that the font lacks. It gets no cell and so no
                // glyph.
                if (index == 0) {
                    continue;
                }
                int left = 0, top = 0, right = 0, bottom = 0;
                // The box is relative to the pen on the baseline, with y growing downwards, so top
                // is negative for most letters. A character without ink, such as a space, has an
                // empty box and gets a cell of margins only.
                stbtt_GetGlyphBitmapBox(&_info, index, scale, scale, &left, &top, &right, &bottom);
                const int width = right - left + 2 * MARGIN;
                const int height = bottom - top + 2 * MARGIN;
                // At an em of 10 the page is 120 wide, so a cell of width 8 at x 115 starts a new
                // row. The row moves down by its tallest cell, and the height starts again from 0.
                if (x + width > pageWidth) {
                    x = 0;
                    y += std::exchange(rowHeight, 0);
                }
                cells.push_back({code, index, x, y, width, height, Point{1.0 * left - MARGIN, 1.0 * top - MARGIN}});
                x += width;
                rowHeight = std::max(rowHeight, height);
            }
        }
        return cells;
    }

    /// White letters on a clear ground.
    Bitmap paint(const std::vector<Cell>& cells, int em, int width, int height) const {
        const float scale = scaleFor(em);
        Bytes coverage(static_cast<std::size_t>(width) * height);
        for (const Cell& cell : cells) {
            // Drawing starts inside the cell's margin. The page width is passed as the stride, so
            // that each row of the letter lands one page row further down.
            stbtt_MakeGlyphBitmap(&_info, &coverage[(cell.y + MARGIN) * width + cell.x + MARGIN],
                                  cell.width - 2 * MARGIN, cell.height - 2 * MARGIN, width, scale, scale, cell.index);
        }
        Bitmap page(width, height);
        std::fill(page.pixels.begin(), page.pixels.end(), 0xFF);
        for (std::size_t i = 0; i < coverage.size(); ++i) {
            // All bytes were set to 0xFF, so replacing each pixel's fourth byte leaves white with
            // the letter's coverage as its alpha.
            page.pixels[i * Bitmap::BYTES_PER_PIXEL + 3] = coverage[i];
        }
        return page;
    }

private:
    // _info keeps a pointer into these bytes, so they must stay unchanged and in place for as long
    // as it is used.
    Bytes _file;
    stbtt_fontinfo _info{};
};

TrueTypeFont::TrueTypeFont(std::string name, Bytes file)
    : _name(std::move(name)), _outlines(std::make_shared<Outlines>(std::move(file))) {}

std::shared_ptr<const BitmapFont> TrueTypeFont::atSize(double pixels) {
    // Sizes that round to the same em share a font: 13.5 and 14.2 both give 14. A size of 0
    // becomes 1, and 150 becomes 96.
    const int em = std::clamp(toInt32(roundHalfUp(pixels)), 1, LARGEST_EM);
    // The map holds weak pointers, so an entry may have expired. Such a font is built anew and its
    // entry replaced below.
    if (auto inUse = _sizes[em].lock()) {
        return inUse;
    }

    const int width = em * PAGE_WIDTH_IN_EMS;
    const auto cells = _outlines->arrange(em, width);
    // Starting from 1 keeps the page from having no height when the font has none of the
    // characters.
    int height = 1;
    for (const auto& cell : cells) {
        height = std::max(height, cell.y + cell.height);
    }
    // The painter copies the cells and shares the outlines instead of holding this object, so it
    // does not depend on the TrueTypeFont's lifetime.
    const Texture page = Texture::fromPainter(
        width, height, [=, outlines = _outlines] { return outlines->paint(cells, em, width, height); });

    const auto font = std::make_shared<BitmapFont>(_name, _outlines->metrics(em));
    for (const auto& cell : cells) {
        const Rectangle area{1.0 * cell.x, 1.0 * cell.y, 1.0 * cell.width, 1.0 * cell.height};
        // A cell of margins only gets no texture but keeps its advance, so a space still moves the
        // pen. Adding the baseline makes bounds.y count from the top of the line: an offset of -15
        // with a baseline of 17 gives 2.
        font->addGlyph(cell.code,
                       {.texture = cell.width > 2 * MARGIN ? page.region({.area = area}) : Texture(),
                        .bounds = {cell.offset.x, font->metrics().baseline + cell.offset.y, area.width, area.height},
                        .advance = _outlines->advance(cell, em)});
    }
    _sizes[em] = font;
    return font;
}

} // namespace qm
