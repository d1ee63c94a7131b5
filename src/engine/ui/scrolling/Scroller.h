#pragma once

#include "engine/ui/core/Control.h"
#include "engine/ui/scrolling/ScrollAxis.h"

namespace qm {

class TouchEvent;

/// The base of the controls whose content scrolls along one axis. Its children get a touch until the finger starts to
/// drag; then they see it cancelled. It uses the animation clock only while something moves.
class Scroller : public Control {
public:
    /// Dispatched when the content has come to rest.
    static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";

    explicit Scroller(Axis axis);

    double scrollPosition() const { return _motion.position(); }
    double maxScrollPosition() const { return _motion.range().maximum; }
    /// The page nearest to the position.
    int pageIndex() const { return _motion.page(); }
    bool isScrolling() const { return _animation.active(); }
    /// Takes about so many seconds; 0 jumps.
    void scrollToPosition(double position, double duration = 0);

    DisplayObject* hitTest(Point point) override { return hitChildOrSelf(point); }

    /// Sent at each change of the position.
    Signal<> scrollSignal;

protected:
    Axis axis() const { return _axis; }
    /// Lays the content out for a view of this size, and answers how far it can scroll.
    virtual ScrollAxis::Range arrangeContent(Extent view) = 0;
    /// Moves the content to `scrollPosition()`.
    virtual void showPosition() = 0;

    Extent arrange(const SizeLimits& limits) override;
    void arranged() override { showPosition(); }

private:
    enum class Finger { UP, RESTING, DRAGGING };

    void touchHandler(const TouchEvent& touch);
    void press(double finger);
    void startDrag(double finger);
    void wheelHandler(Point position, double notches);
    void addedToStage() override;
    void animate();
    void advance(double seconds);
    void positionChanged();

    Axis _axis;
    ScrollAxis _motion;
    double _shownPosition = 0;
    Finger _finger = Finger::UP;
    double _pressedAt = 0;
    bool _takingTouch = false;
    Subscription _animation;
    Subscription _wheel;
};

} // namespace qm
