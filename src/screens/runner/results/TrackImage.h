#pragma once

#include "engine/display/Image.h"
#include "services/assets/Assets.h"

namespace qm {

/// A piece of a bar, whose rounded ends keep their shape while a column in its middle stretches.
class TrackImage final : public Image {
public:
    TrackImage(std::string_view textureName, double columnX, double columnWidth)
        : Image(Assets::getTexture(textureName)) {
        setScale9Grid(Rectangle{columnX, 0, columnWidth, texture().height()});
    }
};

} // namespace qm
