#pragma once

#include "engine/ui/controls/ImageLoader.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

/// The forest behind every home screen. It covers its area whatever the phone's proportions.
class ForestBackground final : public ImageLoader {
public:
    ForestBackground() : ImageLoader(Assets::getTexture(TextureName::FOREST), Fit::NO_BORDER) { setTouchable(false); }
};

} // namespace qm
