#pragma once

#include "base/signals/Signal.h"
#include "model/missions/MissionItemVO.h"

namespace qm {

/// Carries an item that has just been caught. By then it is marked as collected, and the progress is saved.
class MissionItemCollectedSignal final : public Signal<const MissionItemVO&> {
public:
    void send(const MissionItemVO& item) const { dispatch(item); }
};

} // namespace qm
