#pragma once

#include "engine/ui/navigation/Screen.h"

namespace qm {

class StackScreenNavigator;

/// The forest, and over it a navigator of its own that starts on the mission selector each time the player comes home.
class HomeScreen final : public Screen {
private:
    void initialize() override;
    void addSubScreens();
    void backKeyHandler();

    StackScreenNavigator* _navigator = nullptr;
};

} // namespace qm
