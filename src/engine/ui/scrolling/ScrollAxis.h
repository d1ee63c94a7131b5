#pragma once

#include <deque>

namespace qm {

/// The motion of scrolled content along one axis: it follows a finger, resists past its ends, coasts when flung
/// and springs to an end or a page. Positions are in points and grow as the content moves left or up.
class ScrollAxis {
public:
    /// Where the content may come to rest.
    struct Range {
        double minimum = 0;
        double maximum = 0;
        /// The length in view, which bounds how far the content can be pulled past an end.
        double viewLength = 0;
        /// The content rests on multiples of this length; 0 lets it rest anywhere.
        double pageLength = 0;
        /// Whether a hard fling may pass several pages.
        bool skipsPages = false;

        bool operator==(const Range&) const = default;
    };

    const Range& range() const { return _range; }
    /// Content at rest keeps its page, or its position as far as the new range allows.
    void setRange(const Range& range);
    bool canScroll() const { return _range.maximum > _range.minimum; }

    double position() const { return _position; }
    /// The page nearest to the position.
    int page() const { return pageAt(_position); }

    /// In points a second, while the content moves on its own.
    double velocity() const { return _velocity; }
    bool isAtRest() const { return _motion == Motion::RESTING; }

    /// Moves to a position in about `duration` seconds; 0 jumps.
    void scrollTo(double position, double duration);

    /// Puts a finger on the content, which stops where it is.
    void grab(double finger);
    void drag(double finger);
    /// Lifts the finger: the content goes on at the speed it had.
    void release();

    void advanceTime(double seconds);

private:
    enum class Motion { RESTING, HELD, GLIDING, SPRINGING };

    struct Sample {
        double time;
        double finger;
    };

    int pageAt(double position) const;
    double clamped(double position) const;
    double resisted(double pulledTo) const;
    double unresisted(double position) const;
    double fingerVelocity() const;
    int pageAfterFling() const;
    void springTo(double target, double stiffness);
    void glide(double seconds);
    void spring(double seconds);
    void restAt(double position);

    Range _range;
    Motion _motion = Motion::RESTING;
    double _position = 0;
    double _velocity = 0; // points per second
    double _target = 0;
    double _stiffness = 0; // the spring's natural frequency, per second

    double _grabOrigin = 0; // position plus finger, constant while the content follows freely
    int _grabbedPage = 0;
    double _heldTime = 0;
    std::deque<Sample> _samples;
};

} // namespace qm
