#pragma once

#include "engine/ui/controls/LayoutGroup.h"

#include <functional>
#include <string>

namespace qm {

class ScreenNavigatorBase;

/// One page of a navigator, which makes it, gives it its own size before it initialises, and disposes it.
class Screen : public LayoutGroup {
public:
    /// Dispatched when the screen has come in, with or without a transition.
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "transitionInComplete";
    /// Dispatched when another screen has taken its place, before it starts to move.
    static constexpr std::string_view TRANSITION_OUT_START = "transitionOutStart";

    const std::string& screenID() const { return _screenID; }
    /// The navigator that shows the screen; null for a screen that is shown by other means.
    ScreenNavigatorBase* owner() const { return _owner; }
    /// False from the moment another screen takes its place, although a transition may still show it.
    bool isActive() const { return _active; }

    const std::function<void()>& backButtonHandler() const { return _backButtonHandler; }
    /// Runs on the device's back key, unless a screen inside this one has a handler too. Null for none.
    void setBackButtonHandler(std::function<void()> handler) { _backButtonHandler = std::move(handler); }

private:
    friend class ScreenNavigatorBase;

    std::string _screenID;
    ScreenNavigatorBase* _owner = nullptr;
    bool _active = true;
    std::function<void()> _backButtonHandler;
};

using ScreenFactory = std::function<Owned<Screen>()>;

/// The factory of a screen class whose constructor takes nothing.
template <class ScreenClass>
Owned<Screen> makeScreen() {
    return makeOwned<ScreenClass>();
}

} // namespace qm
