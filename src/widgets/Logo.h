/*
 * Shows one fixed picture, fetched on construction, so Assets must have its texture by then.
 */
#pragma once

#include "engine/ui/controls/ImageLoader.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

/// The park's logo.
class Logo final : public ImageLoader {
public:
    Logo() : ImageLoader(Assets::getTexture(TextureName::LOGO)) {}
};

} // namespace qm
