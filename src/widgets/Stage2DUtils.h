#pragma once

#include "engine/display/Texture.h"

namespace qm::Stage2DUtils {

/// Opaque white, ten points by ten: for an image that is sized and tinted. Every call gives the same texture.
const Texture& emptyTexture();

} // namespace qm::Stage2DUtils
