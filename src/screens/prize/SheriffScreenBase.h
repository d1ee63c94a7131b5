#pragma once

#include "screens/mission/story/MissionCharacterScreenBase.h"

namespace qm {

/// A story screen outside any mission, on which the park's sheriff speaks. Its back button and the device's back key
/// both make it dispatch "goBack".
class SheriffScreenBase : public MissionCharacterScreenBase {
protected:
    void initialize() override;
    const Control& backButton() const { return *_backButton; }

private:
    Control* _backButton = nullptr;
};

} // namespace qm
