#pragma once

#include "screens/mission/compass/skins/CompassBase.h"

namespace qm {

/// The pirate's pocket compass. It has a size of its own and no background, and its dial reaches beyond that size.
class Compass final : public CompassBase {
public:
    Compass();

private:
    void commitArrowRotation(double angle) override;

    Image& _dial;
    Image& _arrow;
};

} // namespace qm
