/*
 * Makes handles that share one uploading source and record which part of it to show. A file,
 * bitmap or painter is wrapped as an uploader and goes through fromUploader(), while region() puts
 * new rectangles on the same source. Drawing places the stored pixels within the untrimmed picture
 * and maps them from there to the target, so trimmed margins keep their room but cost no pixels.
 */
#include "engine/display/Texture.h"

#include "engine/gpu/BitmapCodec.h"
#include "engine/gpu/GpuContext.h"
#include "engine/gpu/Renderer.h"

namespace qm {

struct Texture::Data {
    std::shared_ptr<TextureSource> source;
    std::string name;
    double scale;
    Point size;
    /// Where the stored pixels lie in the untrimmed picture, in points, and in the source, from 0 to 1.
    Rectangle stored;
    Rectangle uv;
    std::optional<Point> pivot;
};

namespace {

/// Where a rectangle ends up when `from` is stretched onto `to`.
Rectangle mapped(const Rectangle& rectangle, const Rectangle& from, const Rectangle& to) {
    // Both sizes of `from` are divisors and must not be zero. Mapping x = 10 from a width of 100
    // to a width of 1 gives 0.1.
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {to.x + (rectangle.x - from.x) * scaleX, to.y + (rectangle.y - from.y) * scaleY, rectangle.width * scaleX,
            rectangle.height * scaleY};
}

} // namespace

Texture Texture::fromFile(Bytes file, double scale, std::string name) {
    const BitmapCodec::Size size = BitmapCodec::measure(file);
    // The lambda owns the bytes from here on; only the size is needed before the upload.
    return fromUploader(
        size.width, size.height, [file = std::move(file)] { TextureSource::uploadFile(file); }, scale, std::move(name));
}

Texture Texture::fromBitmap(Bitmap bitmap, double scale, std::string name) {
    // Read before the move below, since the order in which arguments are evaluated is not fixed.
    const int width = bitmap.width;
    const int height = bitmap.height;
    // Each call returns a copy, so the original remains for the next upload.
    return fromPainter(
        width, height, [bitmap = std::move(bitmap)] { return bitmap; }, scale, std::move(name));
}

Texture Texture::fromPainter(int width, int height, std::function<Bitmap()> painter, double scale, std::string name) {
    return fromUploader(
        width, height, [painter = std::move(painter)] { TextureSource::upload(painter()); }, scale, std::move(name));
}

Texture Texture::fromUploader(int width, int height, std::function<void()> uploader, double scale, std::string name) {
    const Rectangle whole{0, 0, width / scale, height / scale};
    Texture texture;
    texture._data = std::make_shared<Data>(Data{std::make_shared<TextureSource>(width, height, std::move(uploader)),
                                                std::move(name),
                                                scale,
                                                whole.size(),
                                                whole,
                                                {0, 0, 1, 1},
                                                {}});
    return texture;
}

Texture Texture::region(const Region& region, std::string name) const {
    if (empty()) {
        return {};
    }
    const Rectangle& area = region.area;
    const Rectangle frame = region.frame.value_or(Rectangle{0, 0, area.width, area.height});
    const double scale = _data->scale;
    // The frame is seen from the area, so a left margin makes frame.x negative and the sign is
    // turned. At scale 2, an area of 40 x 40 with the frame {-10, -6, 60, 50} is stored at (5, 3),
    // 20 x 20 points, in a picture of 30 x 25.
    const Rectangle stored{-frame.x / scale, -frame.y / scale, area.width / scale, area.height / scale};
    // The area is measured on the whole source, even when this texture is itself a region of it.
    const Rectangle page{0, 0, static_cast<double>(_data->source->width()),
                         static_cast<double>(_data->source->height())};
    Texture texture;
    texture._data = std::make_shared<Data>(Data{_data->source, std::move(name), scale, frame.size() / scale, stored,
                                                mapped(area, page, {0, 0, 1, 1}),
                                                region.pivot ? std::optional(*region.pivot / scale) : std::nullopt});
    return texture;
}

const std::string& Texture::name() const {
    // Static, so that the reference returned for an empty texture stays valid.
    static const std::string NONE;
    return _data ? _data->name : NONE;
}

Point Texture::size() const {
    return _data ? _data->size : Point{};
}

double Texture::scale() const {
    return _data ? _data->scale : 1;
}

std::optional<Point> Texture::pivot() const {
    return _data ? _data->pivot : std::nullopt;
}

void Texture::prepare() const {
    GpuContext* const context = GpuContext::current();
    if (_data && context && !context->isLazy()) {
        // Asking for the id brings about the upload; the id itself is not needed.
        _data->source->id(*context);
    }
}

void Texture::invalidate() const {
    if (_data) {
        // The source is shared, so this affects all textures cut from the same picture.
        _data->source->invalidate();
    }
}

void Texture::draw(Renderer& renderer, const Rectangle& area, const Paint& paint) const {
    if (_data) {
        const Rectangle whole{0, 0, _data->size.x, _data->size.y};
        renderer.drawTexture(*_data->source, mapped(_data->stored, whole, area), _data->uv, paint);
    }
}

void Texture::drawPart(Renderer& renderer, const Rectangle& part, const Rectangle& area, const Paint& paint) const {
    // Empty for an empty texture and for a part that lies wholly in a trimmed margin; neither
    // draws anything.
    const Rectangle shown = _data ? part.intersection(_data->stored) : Rectangle{};
    if (!shown.empty()) {
        // The visible piece is mapped twice: within the part for its place in the area, and within
        // the stored pixels for its texture coordinates.
        renderer.drawTexture(*_data->source, mapped(shown, part, area), mapped(shown, _data->stored, _data->uv), paint);
    }
}

} // namespace qm
