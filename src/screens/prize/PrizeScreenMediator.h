#pragma once

#include "base/context/Mediator.h"
#include "screens/prize/PrizeScreen.h"

namespace qm {

class MissionsModel;

/// Puts the camera's picture behind the cup, and uses up a prize when the cup is caught.
class PrizeScreenMediator final : public Mediator<PrizeScreen> {
public:
    explicit PrizeScreenMediator(MissionsModel& missions) : _missions(missions) {}

private:
    void initialize() override;
    void view_itemCollectedHandler();
    void goBack() const;

    MissionsModel& _missions;
};

} // namespace qm
