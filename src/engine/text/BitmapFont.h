#pragma once

#include "engine/display/Texture.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace qm {

/// The characters of a font, drawn into one texture. All lengths are in that texture's pixels.
class BitmapFont {
public:
    struct Glyph {
        /// Empty for a space.
        Texture texture;
        /// Where the picture lies, from the pen's place on the top of the line.
        Rectangle bounds;
        double advance = 0;
    };

    struct Metrics {
        /// The height of the font's em.
        double size = 0;
        double lineHeight = 0;
        /// From the top of the line.
        double baseline = 0;
        /// How many pixels the distance field takes to go from 0 to 1; 0 for plain pictures.
        double distanceRange = 0;
    };

    BitmapFont(std::string name, Metrics metrics);

    /// Reads the `font` element of a BMFont XML file of one page. Throws when it describes no font.
    static BitmapFont fromXml(const pugi::xml_node& font, const Texture& page);

    const std::string& name() const { return _name; }
    const Metrics& metrics() const { return _metrics; }

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    void addGlyph(char32_t character, Glyph glyph);

    /// What to add to the pen between these two characters.
    double kerning(char32_t first, char32_t second) const;
    void addKerning(char32_t first, char32_t second, double amount);

private:
    std::string _name;
    Metrics _metrics;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

} // namespace qm
