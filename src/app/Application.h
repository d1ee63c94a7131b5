#pragma once

#include "engine/ui/controls/LayoutGroup.h"
#include "engine/ui/navigation/StackScreenNavigator.h"
#include "widgets/Theme.h"

namespace qm {

/// The root view of the main layer: the navigator of the root screens.
class Application final : public LayoutGroup {
public:
    explicit Application(Stage& stage);

    StackScreenNavigator& navigator() const { return _navigator; }

    /// Registers the root screens, and shows the loader.
    void initScreens();
    /// Fades from the loader to the home screen, which then stays at the bottom of the stack.
    void showHomeScreen();

private:
    Theme _theme;
    StackScreenNavigator& _navigator;
};

} // namespace qm
