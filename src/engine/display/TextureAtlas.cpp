/*
 * Cuts one page into named regions as an XML element describes them, and keeps them sorted by name
 * so that a prefix search only walks over neighbours.
 */
#include "engine/display/TextureAtlas.h"

#include <pugixml.hpp>

namespace qm {

TextureAtlas::TextureAtlas(const Texture& page, const pugi::xml_node& description) {
    for (const pugi::xml_node& node : description.children("SubTexture")) {
        const auto number = [&node](const char* key) { return node.attribute(key).as_double(); };
        Texture::Region region{.area = {number("x"), number("y"), number("width"), number("height")}};
        const Rectangle frame{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};
        // Missing attributes read as 0, so an untrimmed entry has an empty frame and gets none.
        if (!frame.empty()) {
            region.frame = frame;
        }
        if (node.attribute("pivotX") || node.attribute("pivotY")) {
            region.pivot = Point{number("pivotX"), number("pivotY")};
        }
        const std::string name = node.attribute("name").value();
        // A repeated name replaces the earlier region.
        _textures[name] = page.region(region, name);
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? Texture() : found->second;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> matches;
    // Names sharing a prefix are adjacent, beginning at the lower bound. The order is that of
    // text: "run10" precedes "run2".
    for (auto entry = _textures.lower_bound(prefix); entry != _textures.end() && entry->first.starts_with(prefix);
         ++entry) {
        matches.push_back(entry->second);
    }
    return matches;
}

} // namespace qm
