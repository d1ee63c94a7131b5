#pragma once

#include "base/events/Event.h"

#include <memory>

namespace qm {

class MissionVO;

/// Sent on the bus to load what a mission's compass and catch screens need.
class LoadMissionEvent final : public Event {
public:
    static constexpr std::string_view LOAD = "load";

    LoadMissionEvent(std::string_view type, std::shared_ptr<MissionVO> mission)
        : Event(type), mission(std::move(mission)) {}

    static LoadMissionEvent load(std::shared_ptr<MissionVO> mission) { return {LOAD, std::move(mission)}; }

    std::shared_ptr<MissionVO> mission;
};

} // namespace qm
