#pragma once

#include "base/geometry/Point.h"
#include "base/graphics/Color.h"

namespace qm {

/// How one screen gives way to the next. By default, at once.
struct ScreenTransition {
    enum class Kind { NONE, SLIDE, CROSS_FADE, FADE_THROUGH_COLOR };

    static constexpr double USUAL_DURATION = 0.5;

    /// A slide is named after the way the screens move: sliding up brings the new one in from the bottom edge.
    static constexpr ScreenTransition slideLeft() { return {Kind::SLIDE, USUAL_DURATION, {-1, 0}}; }
    static constexpr ScreenTransition slideRight() { return {Kind::SLIDE, USUAL_DURATION, {1, 0}}; }
    static constexpr ScreenTransition slideUp() { return {Kind::SLIDE, USUAL_DURATION, {0, -1}}; }
    static constexpr ScreenTransition slideDown() { return {Kind::SLIDE, USUAL_DURATION, {0, 1}}; }
    static constexpr ScreenTransition crossFade() { return {Kind::CROSS_FADE, USUAL_DURATION}; }
    static constexpr ScreenTransition fadeThroughColor(Color color, double seconds) {
        return {Kind::FADE_THROUGH_COLOR, seconds, {}, color};
    }

    Kind kind = Kind::NONE;
    /// In seconds.
    double duration = 0;
    Point direction{};
    Color color = 0x000000;
};

} // namespace qm
