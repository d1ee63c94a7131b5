#pragma once

#include "base/events/Event.h"

#include <memory>

namespace qm {

class MissionVO;

/// Sent on the bus to load and open the runner game of a mission's theme.
class LoadRunnerGameEvent final : public Event {
public:
    static constexpr std::string_view LOAD = "load";

    LoadRunnerGameEvent(std::string_view type, std::shared_ptr<MissionVO> mission)
        : Event(type), mission(std::move(mission)) {}

    static LoadRunnerGameEvent load(std::shared_ptr<MissionVO> mission) { return {LOAD, std::move(mission)}; }

    std::shared_ptr<MissionVO> mission;
};

} // namespace qm
