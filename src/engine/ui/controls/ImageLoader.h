#pragma once

#include "engine/display/Texture.h"
#include "engine/ui/core/Control.h"

#include <filesystem>

namespace qm {

class Image;

/// A picture that a layout can place and size. It is as large as its texture; given one side, it takes the other from
/// the texture's proportions.
class ImageLoader : public Control {
public:
    /// How the picture meets a box of other proportions.
    enum class Fit {
        SHOW_ALL,  ///< The whole picture shows, as large as fits.
        NO_BORDER, ///< The picture covers the box, and the overflow is cut off.
    };

    explicit ImageLoader(Texture source = {}, Fit fit = Fit::SHOW_ALL);

    const Texture& source() const;
    void setSource(Texture source);
    /// Reads a PNG or JPEG file of so many pixels to the point in the next frame, then dispatches `Event::COMPLETE`.
    /// A file that cannot be read is logged and leaves the loader empty.
    void load(const std::filesystem::path& file, double scale = 1);

    void setFit(Fit fit) { change(_fit, fit, LAYOUT_FLAG); }
    /// Where the picture lies in the box. In the middle by default.
    void setAlign(HorizontalAlign horizontal, VerticalAlign vertical);

protected:
    Extent arrange(const SizeLimits& limits) override;

private:
    Extent wantedSize(const SizeLimits& limits) const;

    Image& _image;
    Fit _fit;
    Extent _leadingShares{0.5, 0.5};
    Subscription _loading;
};

} // namespace qm
