#pragma once

#include "engine/display/Sprite.h"

namespace qm {

class ISystem;

/// Shows a picture file of any size, as a grid of opaque textures that are each small enough for the GPU. It cuts and
/// uploads one in each frame, and sends `BigImageEvent`s: reading is the first half of its progress, tiling the second.
/// A pixel of the picture is one unit of its coordinates.
class BigImage final : public Sprite {
public:
    explicit BigImage(const ISystem& system);
    ~BigImage() override;

    /// Clears the image and loads a file of the device. A failure is logged as well as sent.
    void load(std::string url);
    /// Drops what is shown or being loaded.
    void clear();

private:
    struct Load;

    void inNextFrame(void (BigImage::*step)());
    void readFile();
    void addNextTile();
    void destroy() override;

    const ISystem& _system;
    /// Exists while a load is under way.
    std::unique_ptr<Load> _load;
};

} // namespace qm
