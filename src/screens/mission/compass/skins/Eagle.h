#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// An eagle that flies ahead, high above its shadow on the prairie.
class Eagle final : public CompassBase {
public:
    Eagle();

private:
    void commitArrowRotation(double angle) override;
    void arranged() override;

    MovieClip& _arrowShadow;
    MovieClip& _arrow;
};

} // namespace qm
