#pragma once

#include "engine/ui/navigation/ScreenNavigatorBase.h"
#include "engine/ui/navigation/ScreenTable.h"

namespace qm {

/// A navigator with no way back: each screen takes the place of the one before.
///
///     navigator.addScreen("intro", {.create = makeScreen<IntroScreen>, .showEvents = {"compass"}});
class ScreenNavigator : public ScreenNavigatorBase {
public:
    struct Item {
        ScreenFactory create{};
        /// An event of one of these types from the screen shows the screen whose id is that type.
        std::vector<std::string_view> showEvents{};
    };

    /// The event types of the item must be constants.
    void addScreen(std::string_view id, Item item);
    /// Makes a new screen even when one of that id is showing. Throws for an id that was not added.
    void showScreen(std::string_view id, const ScreenTransition& transition = {});

private:
    Owned<Screen> createScreen(const std::string& id) override;

    ScreenTable<Item> _items;
};

} // namespace qm
