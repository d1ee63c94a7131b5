#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// An arrow that turns on a stone disk, behind a carved head, in the jungle.
class AztecArrow final : public CompassBase {
public:
    AztecArrow();

private:
    void commitArrowRotation(double angle) override;
    void arranged() override;

    Image& _disk;
    Image& _arrow;
    Image& _head;
};

} // namespace qm
