/*
 * Keeps the history as a stack of ids whose last entry is the screen to show; the screens
 * themselves are not kept, so popping makes the one below anew. Pushing, replacing and setting the
 * root all go through showOver() and differ in how many entries they keep. A transition given by
 * the caller comes first, then the item's own, then the navigator's.
 */
#include "engine/ui/navigation/StackScreenNavigator.h"

namespace qm {

void StackScreenNavigator::addScreen(std::string_view id, Item item) {
    _items.add(id, std::move(item));
}

void StackScreenNavigator::setTransitions(const ScreenTransition& push, const ScreenTransition& pop) {
    _pushTransition = push;
    _popTransition = pop;
}

void StackScreenNavigator::setRootScreen(std::string_view id) {
    // Passing an explicit transition keeps the item's own push transition from being used.
    showOver(0, id, ScreenTransition{});
}

void StackScreenNavigator::pushScreen(std::string_view id, const OptionalTransition& transition) {
    showOver(_stack.size(), id, transition);
}

void StackScreenNavigator::replaceScreen(std::string_view id, const OptionalTransition& transition) {
    showOver(_stack.empty() ? 0 : _stack.size() - 1, id, transition);
}

void StackScreenNavigator::popScreen(const OptionalTransition& transition) {
    if (_stack.size() > 1) {
        // Looked up before `pop_back()`, because the screen that leaves decides how.
        const ScreenTransition usual = _items.at(_stack.back()).popTransition.value_or(_popTransition);
        _stack.pop_back();
        switchTo(_stack.back(), transition.value_or(usual));
    }
}

Owned<Screen> StackScreenNavigator::createScreen(const std::string& id) {
    const Item& item = _items.at(id);
    Owned<Screen> screen = item.create();
    for (const std::string_view target : item.pushEvents) {
        answer(*screen, target, [this, target] { pushScreen(target); });
    }
    if (!item.popEvent.empty()) {
        answer(*screen, item.popEvent, [this] { popScreen(); });
    }
    return screen;
}

void StackScreenNavigator::showOver(std::size_t keptCount, std::string_view id, const OptionalTransition& transition) {
    // Throws for an unknown id before the stack is changed.
    const ScreenTransition usual = _items.at(id).pushTransition.value_or(_pushTransition);
    std::string top(id); // the view may point into the stack
    _stack.resize(keptCount);
    _stack.push_back(std::move(top));
    switchTo(_stack.back(), transition.value_or(usual));
}

} // namespace qm
