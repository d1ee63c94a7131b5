#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace qm {

/// The named regions of one picture.
class TextureAtlas {
public:
    /// Reads a `TextureAtlas` element, whose `SubTexture` children measure in the page's pixels.
    TextureAtlas(const Texture& page, const pugi::xml_node& description);

    /// Empty if the atlas has none of that name.
    Texture getTexture(std::string_view name) const;
    /// Those whose names begin with the prefix, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> _textures;
};

} // namespace qm
