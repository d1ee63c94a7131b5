#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/navigation/Screen.h"
#include "engine/ui/navigation/ScreenTransition.h"

namespace qm {

class Quad;

/// Shows one screen at a time, made anew at each showing and disposed when it has gone.
///
/// Any request is safe at any moment. One that comes during a transition cuts that transition short; one that comes
/// from a screen being made or disposed is carried out straight afterwards. A screen that is leaving takes no touches,
/// and the one that is coming takes them from the middle of the transition on.
class ScreenNavigatorBase : public Control {
public:
    /// Null before the first screen.
    Screen* activeScreen() const { return _active.get(); }
    /// Empty before the first screen.
    std::string activeScreenID() const { return _active ? _active->screenID() : std::string(); }
    bool isTransitionActive() const { return _animation.active(); }

protected:
    /// Makes the screen with this id the active one.
    void switchTo(std::string_view id, const ScreenTransition& transition);
    virtual Owned<Screen> createScreen(const std::string& id) = 0;
    /// Answers an event of a screen for as long as that screen is the active one. The event bubbles no further.
    void answer(Screen& screen, std::string_view type, std::function<void()> handler);

    Extent arrange(const SizeLimits& limits) override;
    void arranged() override;

private:
    struct Request {
        std::string id;
        ScreenTransition transition;
    };

    Rectangle screenArea() const;
    void carryOut(const Request& request);
    void startTransition(const ScreenTransition& transition);
    void showProgress(double progress);
    void endTransition();

    Weak<Screen> _active;
    Weak<Screen> _leaving;
    /// The active screen, until it has been told that it has come in.
    Weak<Screen> _arriving;
    Weak<Quad> _veil;
    ScreenTransition _transition;
    Subscription _animation;
    std::optional<Request> _waiting;
    /// Whether the navigator has made the active screen untouchable; at other times that is up to the screen.
    bool _touchesHeld = false;
    bool _switching = false;
};

} // namespace qm
