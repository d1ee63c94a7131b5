#pragma once

#include "model/missions/MissionsModel.h"
#include "support/Journey.h"
#include "support/Visitor.h"

namespace qm {

/// The base of journeys that take place in the park.
class MissionJourney : public Journey {
protected:
    static constexpr MissionId THEMED_MISSIONS[] = {MissionId::FARWEST, MissionId::SEQUOIA,  MissionId::PIRATE,
                                                    MissionId::AZTEC,   MissionId::ELDORADO, MissionId::HOLD_UP};

    MissionsModel& missions() { return phone.get<MissionsModel>(); }
    MissionVO& mission(MissionId id) { return *missions().getMissionById(id); }

    /// Marks a mission's items as collected, all but the last few.
    void collectAllBut(MissionId id, int left) {
        for (MissionVO& marked = mission(id); marked.itemsTotal() - marked.itemsCollected() > left;) {
            marked.markItemAsCollected(marked.getNextNotCollectedItem()->id);
        }
    }

    Visitor visitor{phone};
};

} // namespace qm
