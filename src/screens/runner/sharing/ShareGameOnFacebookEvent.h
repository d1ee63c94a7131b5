#pragma once

#include "base/events/Event.h"

#include <memory>

namespace qm {

struct Bitmap;
class GameStatisticsVO;

/// Sent on the bus to share the picture of a game's score, and again once it has been shared.
class ShareGameOnFacebookEvent final : public Event {
public:
    static constexpr std::string_view SHARE = "share";
    static constexpr std::string_view SHARED = "shared";

    static ShareGameOnFacebookEvent share(std::shared_ptr<GameStatisticsVO> gameStatistics,
                                          std::shared_ptr<const Bitmap> image) {
        return {SHARE, std::move(gameStatistics), std::move(image)};
    }
    static ShareGameOnFacebookEvent shared(std::shared_ptr<GameStatisticsVO> gameStatistics) {
        return {SHARED, std::move(gameStatistics), nullptr};
    }

    std::shared_ptr<GameStatisticsVO> gameStatistics;
    /// Only "share" carries it.
    std::shared_ptr<const Bitmap> image;

private:
    ShareGameOnFacebookEvent(std::string_view type, std::shared_ptr<GameStatisticsVO> gameStatistics,
                             std::shared_ptr<const Bitmap> image)
        : Event(type), gameStatistics(std::move(gameStatistics)), image(std::move(image)) {}
};

} // namespace qm
