#pragma once

#include "base/value/Value.h"
#include "engine/physics/BodyShape.h"
#include "model/runner/CollectibleType.h"
#include "model/runner/level/RunnerGameItemType.h"
#include "model/runner/level/TextureInfoVO.h"

#include <memory>
#include <vector>

namespace qm {

/// A platform, obstacle, collectible or decoration of a pattern. One record stands for every placement of its pattern.
class RunnerGameItemVO {
public:
    static constexpr std::string_view BODY_DYNAMIC = "dynamic";
    static constexpr std::string_view BODY_KINETIC = "kinetic";

    /// Throws `std::runtime_error` when the shapes are missing, or one of them has no size.
    void fromObject(const Value& value);
    std::string toString() const;

    /// The origin, in its pattern.
    double x = 0;
    double y = 0;
    /// The hero has passed the item once he is beyond this width.
    int width = 1;
    int height = 1;
    double rotation = 0;
    std::string name;
    /// Anything but the two constants stands for a static body.
    std::string bodyType;
    std::optional<RunnerGameItemType> itemType;
    std::optional<CollectibleType> collectibleType;

    /// What touching the item does to the hero's speed, and for how many milliseconds.
    double playerSpeedMultiplier = 0;
    int effectTime = 0;
    int collectScore = 0;
    int tapScore = 0;

    /// Each placement gets copies of these.
    std::vector<std::shared_ptr<const BodyShape>> shapes;
    /// In front of the hero, and behind him.
    std::vector<TextureInfoVO> frontTextures;
    std::vector<TextureInfoVO> backTextures;
};

} // namespace qm
