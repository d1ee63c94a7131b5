#pragma once

#include "engine/ui/navigation/ScreenNavigatorBase.h"
#include "engine/ui/navigation/ScreenTable.h"

namespace qm {

/// A navigator that remembers the way back. Only the top screen exists: one that is uncovered is made anew.
///
///     navigator.addScreen("menu", {.create = makeScreen<MenuScreen>, .pushEvents = {"maps"}, .popEvent = "goBack"});
///
/// A request for an id that was not added throws, and changes nothing.
class StackScreenNavigator : public ScreenNavigatorBase {
public:
    using OptionalTransition = std::optional<ScreenTransition>;

    struct Item {
        ScreenFactory create{};
        /// An event of one of these types from the screen pushes the screen whose id is that type.
        std::vector<std::string_view> pushEvents{};
        /// An event of this type from the screen pops it.
        std::string_view popEvent{};
        /// For when the screen is pushed, and for when it is popped, in place of the navigator's own.
        OptionalTransition pushTransition{};
        OptionalTransition popTransition{};
    };

    /// The event types of the item must be constants.
    void addScreen(std::string_view id, Item item);
    /// For the screens that have no transitions of their own. None by default.
    void setTransitions(const ScreenTransition& push, const ScreenTransition& pop);

    /// Forgets the way back and shows this screen at once.
    void setRootScreen(std::string_view id);
    void pushScreen(std::string_view id, const OptionalTransition& transition = {});
    /// Puts a new screen in the top one's place, even one of the same id.
    void replaceScreen(std::string_view id, const OptionalTransition& transition = {});
    /// Does nothing on the root screen.
    void popScreen(const OptionalTransition& transition = {});

    /// The ids from the root to the top.
    const std::vector<std::string>& stack() const { return _stack; }

private:
    Owned<Screen> createScreen(const std::string& id) override;
    /// Shows a screen on top of so many of the present ones.
    void showOver(std::size_t keptCount, std::string_view id, const OptionalTransition& transition);

    ScreenTable<Item> _items;
    std::vector<std::string> _stack;
    ScreenTransition _pushTransition;
    ScreenTransition _popTransition;
};

} // namespace qm
