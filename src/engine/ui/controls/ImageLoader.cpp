/*
 * Shows one texture, scaled to the box that a layout allows. Sources arrive through setSource at
 * once or through load by way of the run loop, and both cancel a load that is still waiting, so
 * the latest call wins. arrange takes the size from wantedSize, then scales, aligns and perhaps
 * clips the image.
 */
#include "engine/ui/controls/ImageLoader.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "engine/display/Image.h"

namespace qm {

ImageLoader::ImageLoader(Texture source, Fit fit) : _image(add<Image>(std::move(source))), _fit(fit) {}

const Texture& ImageLoader::source() const {
    return _image.texture();
}

void ImageLoader::setSource(Texture source) {
    _loading.cancel();
    if (source != _image.texture()) {
        _image.setTexture(std::move(source));
        invalidate(LAYOUT_FLAG);
    }
}

void ImageLoader::load(const std::filesystem::path& file, double scale) {
    setSource({});
    // The path and scale are captured by value because the task runs after load has returned.
    _loading = RunLoop::current().post(*this, [this, file, scale] {
        try {
            setSource(Texture::fromFile(FileUtils::readByteArrayFromFile(file), scale, file.stem().string()));
        } catch (const std::exception& failure) {
            // A failure ends here without COMPLETE, so a listener for that event hears nothing.
            warning("Picture not loaded", file.string(), failure.what());
            return;
        }
        source().prepare();
        dispatchEventWith(Event::COMPLETE);
    });
}

void ImageLoader::setAlign(HorizontalAlign horizontal, VerticalAlign vertical) {
    change(_leadingShares, {leadingShare(horizontal), leadingShare(vertical)}, LAYOUT_FLAG);
}

Extent ImageLoader::arrange(const SizeLimits& limits) {
    // A picture without area has no proportions, and its sides would be divisors below.
    if (_image.localBounds().empty()) {
        return {};
    }
    const Extent wanted = wantedSize(limits);
    const Extent box = limits.resolve(wanted);
    const Point scales{box.width / source().width(), box.height / source().height()};
    _image.setPivot(0, 0);
    // A texture of 200 by 50 in a box of 100 by 100 has scales of 0.5 and 2. SHOW_ALL takes 0.5
    // and shows 100 by 25, while NO_BORDER takes 2 and covers the box with 400 by 100. The spare
    // width is then -300, so a share of 0.5 puts the image at -150.
    _image.setScale(_fit == Fit::SHOW_ALL ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
    _image.setPosition((box.width - _image.width()) * _leadingShares.width,
                       (box.height - _image.height()) * _leadingShares.height);
    setClipRect(_fit == Fit::NO_BORDER ? std::optional(Rectangle{0, 0, box.width, box.height}) : std::nullopt);
    return wanted;
}

Extent ImageLoader::wantedSize(const SizeLimits& limits) const {
    const Extent natural{source().width(), source().height()};
    // Height leads only when it alone is fixed: a texture of 200 by 100 with a fixed height of 50
    // has a factor of 0.5 and wants a width of 100.
    const Axis leading = limits.fixed.height && !limits.fixed.width ? Axis::Y : Axis::X;
    const double factor = limits.resolve(leading, natural[leading]) / natural[leading];
    return {natural.width * factor, natural.height * factor};
}

} // namespace qm
