#pragma once

#include "base/events/Event.h"

#include <memory>

namespace qm {

struct Bitmap;
class DisplayObject;

/// What the runner's world tells its screen, and the screen its mediator. The types without a payload may also be sent
/// as plain events; only `SAVE_SCORE` bubbles.
class RunnerGameEvent final : public Event {
public:
    // From the world.
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view DEATH = "death";
    static constexpr std::string_view SAVE_SCORE = "saveScore";
    static constexpr std::string_view STAR_COLLECTED = "starCollected";
    // From the screen.
    static constexpr std::string_view START = "start";
    static constexpr std::string_view REPLAY = "replay";
    static constexpr std::string_view SHARE_SCORE = "shareScore";

    explicit RunnerGameEvent(std::string_view type) : Event(type) {}

    static RunnerGameEvent score(int value) {
        RunnerGameEvent event(SCORE);
        event.points = value;
        return event;
    }

    static RunnerGameEvent starCollected(DisplayObject& starImage) {
        RunnerGameEvent event(STAR_COLLECTED);
        event.starImage = &starImage;
        return event;
    }

    static RunnerGameEvent shareScore(std::shared_ptr<const Bitmap> imageToShare) {
        RunnerGameEvent event(SHARE_SCORE);
        event.imageToShare = std::move(imageToShare);
        return event;
    }

    /// What the pickup is worth.
    int points = 0;
    /// The star's view, still in its place in the world. It is not to be kept.
    DisplayObject* starImage = nullptr;
    std::shared_ptr<const Bitmap> imageToShare;
};

} // namespace qm
