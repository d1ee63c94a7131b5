#pragma once

#include "base/geometry/Rectangle.h"
#include "base/graphics/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qm {

class Renderer;
struct Paint;

/// A cheap, shared handle on a picture or on a region of one. It may be empty, and then has no size and draws nothing.
/// Pixels are decoded and uploaded when they are first drawn, or by `prepare()`; only the GPU keeps them.
/// A texture's `scale` is the number of its pixels to a point.
class Texture {
public:
    /// What sets a region apart from the rest of its picture. All in the picture's pixels.
    struct Region {
        Rectangle area{};
        /// For a picture whose clear margins were trimmed: the untrimmed whole, seen from the area's corner.
        std::optional<Rectangle> frame{};
        /// Measured from the corner of the untrimmed whole.
        std::optional<Point> pivot{};
    };

    Texture() = default;

    /// From a PNG or JPEG file. Throws if the bytes are not a picture.
    static Texture fromFile(Bytes file, double scale = 1, std::string name = {});
    /// Keeps the bitmap, to survive a loss of the context.
    static Texture fromBitmap(Bitmap bitmap, double scale = 1, std::string name = {});
    /// Calls the painter whenever pixels of this size are needed, which may be after its maker has gone.
    static Texture fromPainter(int width, int height, std::function<Bitmap()> painter, double scale = 1,
                               std::string name = {});
    /// The same for a source, such as a camera, that fills the bound OpenGL texture itself.
    static Texture fromUploader(int width, int height, std::function<void()> uploader, double scale = 1,
                                std::string name = {});

    /// A region of the picture that this texture belongs to.
    Texture region(const Region& region, std::string name = {}) const;

    bool empty() const { return !_data; }
    explicit operator bool() const { return !empty(); }
    /// Whether both are handles on the same texture.
    bool operator==(const Texture&) const = default;

    const std::string& name() const;
    /// In points, trimmed margins included.
    Point size() const;
    double width() const { return size().x; }
    double height() const { return size().y; }
    double scale() const;
    /// In points.
    std::optional<Point> pivot() const;

    /// Uploads the picture now, so that the first frame to show it is not late. Does nothing on a lazy GPU context.
    void prepare() const;
    /// Has the painter or uploader called again. Whatever shows the texture should `requireRedraw()`.
    void invalidate() const;

    /// Draws the texture, stretched over an area.
    void draw(Renderer& renderer, const Rectangle& area, const Paint& paint) const;
    /// Draws a part of it, given in points.
    void drawPart(Renderer& renderer, const Rectangle& part, const Rectangle& area, const Paint& paint) const;

private:
    struct Data;

    std::shared_ptr<const Data> _data;
};

} // namespace qm
