#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// The miner's divining rod, floating above its shadow.
class MagicWand final : public CompassBase {
public:
    MagicWand();

private:
    void commitArrowRotation(double angle) override;
    void arranged() override;

    Image& _arrowShadow;
    Image& _arrow;
};

} // namespace qm
