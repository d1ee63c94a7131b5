/*
 * Draws one scrolling layer of a level: a tiled strip with random pictures scattered over it.
 * draw() applies the data first, then the size, then the scroll, since each step needs the tile
 * size set before it. The scroll runs towards negative values, and tiles are numbered 0, -1, -2
 * along the way. Pictures come from a shared pool and go back to it once they are far enough off
 * the left side.
 */
#include "screens/runner/views/BackgroundLine.h"

#include "base/loop/RunLoop.h"
#include "base/utils/ArrayUtils.h"
#include "base/utils/NumberUtils.h"
#include "model/runner/level/BackgroundLineVO.h"
#include "screens/runner/views/LevelTexture.h"
#include "screens/runner/views/pools/ItemImagePool.h"

namespace qm {

namespace {

constexpr Extent SIZE_WITHOUT_TEXTURE{562, 100};
/// The tiles begin this far outside the view, so that rounding never shows their edge.
constexpr double OVERHANG = 2;
constexpr int TILES_AHEAD = 3;
/// Random scales are whole percentages.
constexpr double SCALE_STEPS = 100;

// Both bounds are cut to whole numbers, so the result is whole too.
double randomBetween(double min, double max) {
    return NumberUtils::randRange(toInt32(min), toInt32(max));
}

} // namespace

BackgroundLine::BackgroundLine(const BackgroundLineVO& data) : _data(data), _image(add<Image>()) {
    _image.setSmoothing(false);
    _image.setTiled(true);
    invalidate(DATA_FLAG);
}

void BackgroundLine::draw() {
    if (isInvalid(DATA_FLAG)) {
        applyData();
    }
    if (isInvalid(SIZE_FLAG)) {
        // One tile more than the view needs covers the shift to the left. For a view 1000 wide and
        // tiles of 562, that is 2 + 1 tiles, or 1686.
        _image.setWidth((std::ceil((actualWidth() + OVERHANG) / _tileSize.width) + 1) * _tileSize.width);
    }
    applyScroll();
}

void BackgroundLine::applyData() {
    setY(_data.y);
    const Texture texture = levelTexture(_data.textureName);
    _image.setTexture(texture);
    // The fallback size keeps the divisions by the tile width from meeting a zero when there is no
    // usable texture.
    _tileSize = texture.width() >= 1 ? Extent{texture.width(), texture.height()} : SIZE_WITHOUT_TEXTURE;
    // The strip's width depends on the tile size, so draw() must work it out again in the same
    // pass.
    invalidate(SIZE_FLAG);
    for (int tile = 0; tile > -TILES_AHEAD; --tile) {
        scatter(tile);
    }
}

void BackgroundLine::applyScroll() {
    const double scroll = _scrollX * _data.ratio;
    const double tileWidth = _tileSize.width;
    const int tileIndex = toInt32(scroll / tileWidth);
    // The new index is stored as it is compared, so redraws within the same tile scatter nothing.
    if (std::exchange(_tileIndex, tileIndex) != tileIndex) {
        scatter(toInt32(static_cast<double>(tileIndex) - TILES_AHEAD));
    }
    // The strip moves by less than one tile and then starts over. With tiles of 562, a scroll of
    // -700 gives index -1 and an x of -140.
    _image.setX(scroll - tileIndex * tileWidth - OVERHANG);

    std::erase_if(_scattered, [&](ItemImage* picture) {
        // The place is worked out afresh from the scroll, so no rounding adds up. With tiles of
        // 562, a picture of tile -1 with a localX of 100 stands at 462 when the scroll is 0.
        picture->setX(scroll - picture->index * tileWidth - picture->localX);
        const bool leftBehind = picture->x() + picture->width() < -tileWidth;
        if (leftBehind) {
            // The picture leaves the display list here and _scattered through the returned true,
            // so nothing in this line still points to it when the pool hands it out again.
            ItemImagePool::instance().put(detachChild(*picture));
        }
        return leftBehind;
    });
}

void BackgroundLine::scatter(int tile) {
    // pickName() relies on this check: with no names at all it would have nothing to return.
    if (_data.items.empty()) {
        return;
    }
    RunLoop& chance = RunLoop::current();
    const int count = toInt32(roundHalfUp(chance.random() * _data.maxItemsPerTile));
    for (int slot = 0; slot < count; ++slot) {
        const double reach = _data.allowOverlap ? _tileSize.width : std::trunc(_tileSize.width / count) * slot;
        const double localX = chance.random() * reach;
        const double y = randomBetween(_data.itemMinY, _data.itemMaxY);
        ItemImage& picture = addChild(ItemImagePool::instance().get(levelTexture(pickName()), tile, localX));
        picture.setScale(pickScale(y));
        picture.setY(y);
        _scattered.push_back(&picture);
    }
}

/// Never the same picture twice in a row, unless there is no other.
const std::string& BackgroundLine::pickName() {
    std::vector<const std::string*> others;
    for (const std::string& name : _data.items) {
        // Names are compared by their text, so a name listed twice is left out in both places.
        // With a single name the list is empty from the second call on, and the last name is kept.
        if (!_lastName || name != *_lastName) {
            others.push_back(&name);
        }
    }
    _lastName = ArrayUtils::getRandomItem(others).value_or(_lastName);
    return *_lastName;
}

double BackgroundLine::pickScale(double y) const {
    if (!_data.scaleDependsOnY) {
        // Hundredths get round the whole-number draw: scales from 0.5 to 1.5 are drawn from 50 to
        // 150, and 73 becomes 0.73.
        return randomBetween(_data.itemMinScale * SCALE_STEPS, _data.itemMaxScale * SCALE_STEPS) / SCALE_STEPS;
    }
    // With equal bounds y has no position between them to measure, so the smallest scale is used.
    if (_data.itemMinY == _data.itemMaxY) {
        return _data.itemMinScale;
    }
    return NumberUtils::findValue(_data.itemMinScale, _data.itemMaxScale,
                                  NumberUtils::findPercent(_data.itemMinY, _data.itemMaxY, y));
}

} // namespace qm
