#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// A revolver that spins on the ground, in front of the player's shadow. It always turns all the way round.
class Colt final : public CompassBase {
public:
    Colt();

private:
    void commitArrowRotation(double angle) override;
    bool obeysRestrict() const override { return false; }
    void arranged() override;

    Image& _characterShadow;
    Image& _colt;
};

} // namespace qm
