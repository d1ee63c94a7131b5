#pragma once

#include "base/events/Event.h"
#include "services/server/ServerResponse.h"

#include <memory>

namespace qm {

class GameStatisticsVO;

/// Sent on the bus to upload a game's score to the game server, and again when that has ended.
class SaveGameDataEvent final : public Event {
public:
    static constexpr std::string_view SAVE = "save";
    static constexpr std::string_view SAVED = "saved";

    static SaveGameDataEvent save(std::shared_ptr<GameStatisticsVO> statistics) {
        return {SAVE, std::move(statistics), {}};
    }
    static SaveGameDataEvent saved(std::shared_ptr<GameStatisticsVO> statistics,
                                   std::optional<ServerError> error = {}) {
        return {SAVED, std::move(statistics), std::move(error)};
    }

    std::shared_ptr<GameStatisticsVO> statistics;
    /// Why the upload has failed; none when it has not.
    std::optional<ServerError> error;

private:
    SaveGameDataEvent(std::string_view type, std::shared_ptr<GameStatisticsVO> statistics,
                      std::optional<ServerError> error)
        : Event(type), statistics(std::move(statistics)), error(std::move(error)) {}
};

} // namespace qm
