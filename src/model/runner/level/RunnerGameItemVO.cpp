/*
 * Turns one item record of a level into typed fields, physics shapes and picture lists, and prints
 * an item as text. fromObject() reads the fields in turn and lets an error from a missing shape
 * list or a bad size reach its caller. An item whose reading threw is only partly filled, with the
 * fields after the shapes left as they were.
 */
#include "model/runner/level/RunnerGameItemVO.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "base/utils/GeometryUtils.h"
#include "base/value/Conversions.h"
#include "engine/physics/Circle.h"
#include "engine/physics/Polygon.h"
#include "model/runner/level/LevelReading.h"
#include "model/runner/statistics/GameStatisticsVO.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qm {

using LevelReading::real;

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

// The test is written as a negation so that NaN fails it too: a missing key gives NaN, which is
// not above 0, and so throws just like 0, -5 or infinity.
double sizeOf(const Value& shape, std::string_view key) {
    const double size = real(shape, key);
    if (!(size > 0 && std::isfinite(size))) {
        throw std::runtime_error(fmt::format("The {} of a shape is {}", key, toText(size)));
    }
    return size;
}

// A shape of any other type is skipped without an error, and its size is not checked. The rotation
// of a rectangle is stored in degrees, while the polygon is built with radians.
std::vector<std::shared_ptr<const BodyShape>> readShapes(const Value& list) {
    std::vector<std::shared_ptr<const BodyShape>> shapes;
    for (const Value& shape : list) {
        const std::string type = textOf(member(shape, "type"));
        const Point center{numberOf(member(shape, "x")), numberOf(member(shape, "y"))};
        if (type == "Circle") {
            shapes.push_back(std::make_shared<Circle>(sizeOf(shape, "radius"), center));
        } else if (type == "Rectangle") {
            const Point size{sizeOf(shape, "width"), sizeOf(shape, "height")};
            const double radians = GeometryUtils::degreesToRadians(numberOf(member(shape, "rotation")));
            shapes.push_back(std::make_shared<Polygon>(Polygon::box(size, center, radians)));
        }
    }
    return shapes;
}

// A bound that the record lacks becomes NaN, which keeps it apart from a real 0.
std::vector<TextureInfoVO> readPictures(const Value& list) {
    std::vector<TextureInfoVO> pictures;
    for (const Value& picture : elements(list)) {
        const Value& bounds = member(picture, "bounds");
        pictures.push_back({textOf(member(picture, "name")),
                            {real(bounds, "x"), real(bounds, "y"), real(bounds, "width"), real(bounds, "height")}});
    }
    return pictures;
}

template <class Type>
std::string nameOf(const std::optional<Type>& type) {
    return type ? type->toString() : "null";
}

} // namespace

void RunnerGameItemVO::fromObject(const Value& value) {
    bodyType = textOf(member(value, "bodyType"));
    itemType = RunnerGameItemType::fromValue(textOf(member(value, "itemType")));
    collectibleType = CollectibleType::fromValue(textOf(member(value, "collectibleType")));
    // Only the type "none" takes its score from the level; the others, and an item without a
    // collectible type, ask the statistics. The type must be read before this line.
    collectScore = collectibleType == CollectibleType::NONE ? intOf(member(value, "collectScore"))
                                                            : GameStatisticsVO::getScoreForCoinByType(collectibleType);
    x = real(value, "x");
    y = real(value, "y");
    name = textOf(member(value, "name"));
    shapes = readShapes(LevelReading::requiredList(value, "shapes"));
    width = intOf(member(value, "width"));
    height = intOf(member(value, "height"));
    rotation = real(value, "rotation");
    playerSpeedMultiplier = real(value, "playerSpeedMultiplier");
    // The level gives seconds, so 1.5 becomes 1500.
    effectTime = toInt32(real(value, "effectTime") * MILLISECONDS_PER_SECOND);
    tapScore = intOf(member(value, "tapScore"));
    frontTextures = readPictures(member(value, "frontTextures"));
    backTextures = readPictures(member(value, "backTextures"));
}

std::string RunnerGameItemVO::toString() const {
    std::vector<std::string_view> shapeNames;
    for (const auto& shape : shapes) {
        // readShapes() makes only circles and polygons, so whatever is not a circle is named a
        // polygon, rectangles included.
        shapeNames.push_back(dynamic_cast<const Circle*>(shape.get()) ? "Circle" : "Polygon");
    }
    return fmt::format("ItemVO{{x={},y={},width={},height={},rotation={},itemType={},collectibleType={},"
                       "playerSpeedMultiplier={},effectTime={},collectScore={},tapScore={},shapes={}}}",
                       toText(x), toText(y), width, height, toText(rotation), nameOf(itemType), nameOf(collectibleType),
                       toText(playerSpeedMultiplier), effectTime, collectScore, tapScore, fmt::join(shapeNames, ","));
}

} // namespace qm
