#pragma once

#include "screens/mission/catch/ItemSceneScreen.h"

namespace qm {

/// The player taps the cup and confirms a warning to use a prize. Until then, going back dispatches "goBack".
class PrizeScreen final : public ItemSceneScreen {
private:
    void initialize() override;
    void itemTouched() override;
    void alert_confirmHandler();

    DisplayObject* _backButton = nullptr;
};

} // namespace qm
