#pragma once

#include "support/Journey.h"
#include "support/Visitor.h"

namespace qm {

/// The base of journeys that take place in the park.
class MissionJourney : public Journey {
protected:
    static constexpr MissionId THEMED_MISSIONS[] = {MissionId::FARWEST, MissionId::SEQUOIA,  MissionId::PIRATE,
                                                    MissionId::AZTEC,   MissionId::ELDORADO, MissionId::HOLD_UP};

    Visitor visitor{phone};
};

} // namespace qm
