#pragma once

#include "engine/ui/controls/ImageLoader.h"
#include "screens/home/information/SlidesScreen.h"

namespace qm {

/// The help for the runner games, over a picture that stands on the bottom of the screen.
class GameHelpScreen final : public SlidesScreen {
public:
    GameHelpScreen() : SlidesScreen({BACKGROUND_COLOR, VerticalAlign::TOP, 5}) {}

    const Texture& backgroundTexture() const { return _background.source(); }
    void setBackgroundTexture(Texture texture) { _background.setSource(std::move(texture)); }

private:
    static constexpr Color BACKGROUND_COLOR = 0xE8B136;

    ImageLoader& _background = place<ImageLoader>({.right = 0, .bottom = 0, .left = 0});
};

} // namespace qm
