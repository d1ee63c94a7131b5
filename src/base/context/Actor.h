#pragma once

#include "base/context/EventBus.h"

namespace qm {

/// The base of models and services that talk on the context's bus.
class Actor : public Owner {
public:
    explicit Actor(EventBus& bus) : _bus(bus) {}

protected:
    EventBus& bus() const { return _bus; }
    void dispatch(const Event& event) const { _bus.dispatchEvent(event); }

private:
    EventBus& _bus;
};

} // namespace qm
