#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// A ferret that runs ahead through the forest.
class Ferret final : public CompassBase {
public:
    Ferret();

private:
    void commitArrowRotation(double angle) override;
    void arranged() override;

    MovieClip& _arrow;
};

} // namespace qm
