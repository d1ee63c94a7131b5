/*
 * Turns a BMFont description into glyph and kerning tables that text layout looks up by character.
 * `fromXml` checks the header first, then feeds `addGlyph` and `addKerning`, where a later entry
 * for the same key replaces the earlier one.
 */
#include "engine/text/BitmapFont.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace qm {

namespace {

// The first character fills the upper 32 bits, so order counts: "AV" gives 0x4100000056 and "VA"
// 0x5600000041.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

// pugixml answers 0 for a missing element or attribute. A font without `distanceField` thus gets a
// range of 0, the mark of plain pictures.
double number(const pugi::xml_node& element, const char* attribute) {
    return element.attribute(attribute).as_double();
}

} // namespace

BitmapFont::BitmapFont(std::string name, Metrics metrics) : _name(std::move(name)), _metrics(metrics) {}

BitmapFont BitmapFont::fromXml(const pugi::xml_node& font, const Texture& page) {
    const Metrics metrics{
        .size = number(font.child("info"), "size"),
        .lineHeight = number(font.child("common"), "lineHeight"),
        .baseline = number(font.child("common"), "base"),
        .distanceRange = number(font.child("distanceField"), "distanceRange"),
    };
    BitmapFont result(font.child("info").attribute("face").value(), metrics);
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (result.name().empty() || !(metrics.size > 0)) {
        throw std::runtime_error("The font has no name or no size");
    }

    for (const auto& character : font.child("chars").children("char")) {
        const Rectangle area{number(character, "x"), number(character, "y"), number(character, "width"),
                             number(character, "height")};
        // A character with an empty area gets no region of the page, but its advance still moves
        // the pen.
        result.addGlyph(
            character.attribute("id").as_uint(),
            {.texture = area.empty() ? Texture() : page.region({.area = area}),
             .bounds = {number(character, "xoffset"), number(character, "yoffset"), area.width, area.height},
             .advance = number(character, "xadvance")});
    }
    for (const auto& pair : font.child("kernings").children("kerning")) {
        result.addKerning(pair.attribute("first").as_uint(), pair.attribute("second").as_uint(),
                          number(pair, "amount"));
    }
    return result;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    // The pointer outlives later additions, because `unordered_map` does not move its elements
    // when it grows. `TextLayout` keeps such pointers.
    return found == _glyphs.end() ? nullptr : &found->second;
}

void BitmapFont::addGlyph(char32_t character, Glyph glyph) {
    _glyphs[character] = std::move(glyph);
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    _kernings[pairKey(first, second)] = amount;
}

} // namespace qm
