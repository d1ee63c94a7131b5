#pragma once

#include "screens/mission/catch/ItemScene.h"

namespace qm {

/// The cup, spinning straight ahead however the phone is held.
class PrizeGame final : public ItemScene {
public:
    static constexpr std::string_view CUP_MESH = "Cup";
    /// How far away the cup stands.
    static constexpr int SPHERE_RADIUS = 1200;

    void showCup();
    void render() override;
};

} // namespace qm
