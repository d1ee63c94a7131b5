/*
 * Reads one background line from a level record: the plain fields through the registered
 * properties, then the list of scattered pictures by hand.
 */
#include "model/runner/level/BackgroundLineVO.h"

#include "base/value/Conversions.h"
#include "model/runner/level/LevelReading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr int MOST_ITEMS_PER_TILE = 1000;

} // namespace

BackgroundLineVO::BackgroundLineVO() {
    addSharedProperty("y", &BackgroundLineVO::y);
    addSharedProperty("textureName", &BackgroundLineVO::textureName);
    addSharedProperty("ratio", &BackgroundLineVO::ratio);
    addSharedProperty("maxItemsPerTile", &BackgroundLineVO::maxItemsPerTile);
    addSharedProperty("allowOverlap", &BackgroundLineVO::allowOverlap);
    addSharedProperty("itemMinScale", &BackgroundLineVO::itemMinScale);
    addSharedProperty("itemMaxScale", &BackgroundLineVO::itemMaxScale);
    addSharedProperty("foreground", &BackgroundLineVO::foreground);
    addSharedProperty("scaleDependsOnY", &BackgroundLineVO::scaleDependsOnY);
    addSharedProperty("itemMinY", &BackgroundLineVO::itemMinY);
    addSharedProperty("itemMaxY", &BackgroundLineVO::itemMaxY);
}

void BackgroundLineVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    // A line may ask for exactly 1000 pictures, but 1001 is refused. The plain fields have already
    // been overwritten by then, so a line that threw is only partly read.
    if (maxItemsPerTile > MOST_ITEMS_PER_TILE) {
        throw std::runtime_error(fmt::format("A background line asks for {} pictures on a tile", maxItemsPerTile));
    }
    // Reading into the same line again must replace the pictures, not add to them.
    items.clear();
    for (const Value& item : LevelReading::requiredList(source, "items")) {
        items.push_back(textOf(item));
    }
}

} // namespace qm
