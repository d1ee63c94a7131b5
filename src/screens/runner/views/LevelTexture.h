#pragma once

#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

/// A level names its pictures without their frame number. Empty when no such picture is loaded.
inline Texture levelTexture(std::string name) {
    return Assets::getTexture(name.append(TextureName::POSTFIX));
}

} // namespace qm
