#pragma once

#include "engine/display/Image.h"
#include "engine/display/ParticleSystem.h"
#include "engine/display/Sprite.h"

namespace qm {

/// The filled part of the preloader's bar, with a gold thumb that sparkles at its right end.
class PreloaderFill final : public Sprite {
public:
    PreloaderFill();

    /// A picture of the bar that can be stretched without spoiling its ends.
    static Owned<Image> makeTrack(std::string_view textureName);

    Rectangle localBounds() const override { return _track.bounds(); }
    void setWidth(double width) override;
    /// The fill keeps the height of its picture.
    void setHeight(double) override {}

private:
    Image& _track;
    Image& _thumb;
    ParticleSystem& _sparkles;
};

} // namespace qm
