/*
 * Loads a picture in steps that the run loop runs one by one: the first finds, reads and decodes
 * the file, the next ones add one tile each as a child image, and the last finds no tile left and
 * reports completion. What the steps share lives in the Load, in whose name they are posted. They
 * use _load without checking it, so no step may run once its Load is gone.
 */
#include "engine/display/BigImage.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/progress/ProgressVO.h"
#include "device/ISystem.h"
#include "engine/display/BigImageEvent.h"
#include "engine/display/Image.h"
#include "engine/gpu/BitmapCodec.h"

#include <stdexcept>

namespace qm {

namespace {

constexpr int PROGRESS_PARTS = 2;

// Scales each colour by its alpha, which is read for all three and so overwritten last: 200 at
// alpha 128 becomes 200 * 128 / 255 = 100.
void flattenOntoBlack(Bitmap& bitmap) {
    constexpr int OPAQUE = 255;
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += Bitmap::BYTES_PER_PIXEL) {
        std::uint8_t* const rgba = &bitmap.pixels[offset];
        for (int channel = 0; channel < 3 && rgba[3] != OPAQUE; ++channel) {
            rgba[channel] = static_cast<std::uint8_t>(rgba[channel] * rgba[3] / OPAQUE);
        }
        rgba[3] = OPAQUE;
    }
}

int tilesAlong(int pixels, int tileSize) {
    // Rounds up, so that a remainder gets a tile of its own: 5000 pixels in tiles of 2048 give
    // 7047 / 2048 = 3.
    return (pixels + tileSize - 1) / tileSize;
}

} // namespace

struct BigImage::Load : Owner {
    using Owner::Owner;

    /// Only the file outlasts the load. A tile that the GPU has lost is cut from it again.
    Texture cut(int left, int top, int width, int height) const {
        // The painter holds copies and not the Load, which it can outlive. The weak pointer lets
        // the decoded pixels go with the Load.
        return Texture::fromPainter(width, height, [=, file = file, decoded = std::weak_ptr(picture)] {
            const auto source = decoded.lock();
            Bitmap tile = source ? source->cropped(left, top, width, height)
                                 : BitmapCodec::decode(*file).cropped(left, top, width, height);
            flattenOntoBlack(tile);
            return tile;
        });
    }

    std::string url;
    ProgressVO progress{PROGRESS_PARTS};
    std::shared_ptr<const Bytes> file;
    std::shared_ptr<const Bitmap> picture;
    // Also the index of the next tile, counted row by row.
    int tilesDone = 0;
};

BigImage::BigImage(const ISystem& system) : _system(system) {}

BigImage::~BigImage() = default;

void BigImage::load(std::string url) {
    clear();
    _load = std::make_unique<Load>(lifetime());
    _load->url = std::move(url);
    inNextFrame(&BigImage::readFile);
}

void BigImage::clear() {
    _load.reset();
    removeChildren();
}

/// Each step is set going before the one before it is announced, so a listener is free to load or dispose.
void BigImage::inNextFrame(void (BigImage::*step)()) {
    RunLoop::current().post(*_load, [this, step] { (this->*step)(); });
}

void BigImage::readFile() {
    try {
        const auto path = _system.directories().resolve(_load->url);
        if (!path) {
            throw std::runtime_error("No file of this device has the URL \"" + _load->url + "\"");
        }
        _load->file = std::make_shared<Bytes>(FileUtils::readByteArrayFromFile(*path));
        _load->picture = std::make_shared<Bitmap>(BitmapCodec::decode(*_load->file));
    } catch (const std::exception& failure) {
        // Dropped before the event goes out, or a load started by a listener would be dropped in
        // its place.
        _load.reset();
        error(failure.what());
        dispatchEvent(BigImageEvent::error(failure.what()));
        return;
    }
    _load->progress.startNextPart();
    inNextFrame(&BigImage::addNextTile);
    dispatchEvent(BigImageEvent::progress(_load->progress.totalProgress()));
}

void BigImage::addNextTile() {
    const int tileSize = _system.info().maxTextureSize;
    const Bitmap& picture = *_load->picture;
    const int columns = tilesAlong(picture.width, tileSize);
    const int tiles = columns * tilesAlong(picture.height, tileSize);
    // An empty picture has no tiles and ends here too, before anything is divided by its zero
    // columns.
    if (_load->tilesDone == tiles) {
        _load.reset();
        dispatchEvent(BigImageEvent::complete());
        return;
    }

    // For 5000 x 3000 pixels and a tile size of 2048 there are 3 columns. Tile 4 then starts at
    // (2048, 2048) and is 2048 wide, but only 952 high.
    const int left = _load->tilesDone % columns * tileSize;
    const int top = _load->tilesDone / columns * tileSize;
    const Texture texture =
        _load->cut(left, top, std::min(tileSize, picture.width - left), std::min(tileSize, picture.height - top));
    texture.prepare();
    add<Image>(texture).setPosition(left, top);

    _load->progress.setCurrentPartProgress(static_cast<double>(++_load->tilesDone) / tiles);
    inNextFrame(&BigImage::addNextTile);
    dispatchEvent(BigImageEvent::progress(_load->progress.totalProgress()));
}

void BigImage::destroy() {
    _load.reset();
}

} // namespace qm
