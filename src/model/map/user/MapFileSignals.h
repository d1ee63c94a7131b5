#pragma once

#include "base/signals/Signal.h"

namespace qm {

class MapVO;

/// Has a user-made map's record written before `send()` returns. Throws when that fails.
class SaveMapSignal final : public Signal<std::shared_ptr<MapVO>> {
public:
    void send(std::shared_ptr<MapVO> map) const { dispatch(std::move(map)); }
};

/// Has a user-made map forgotten and its record deleted before `send()` returns. Throws when that fails.
class RemoveMapSignal final : public Signal<std::shared_ptr<MapVO>> {
public:
    void send(std::shared_ptr<MapVO> map) const { dispatch(std::move(map)); }
};

} // namespace qm
