#pragma once

#include "base/context/EventBus.h"

namespace qm {

/// What the context needs of a mediator, whatever its view.
class MediatorBase : public Owner {
protected:
    /// The view is on the stage and has built its children.
    virtual void initialize() {}
    /// The view is leaving the stage. The mediator's listeners and timers have already ended.
    virtual void destroy() {}

    EventBus& bus() const { return *_bus; }
    void dispatch(const Event& event) const { _bus->dispatchEvent(event); }

private:
    friend class Context;
    template <class View>
    friend class Mediator;

    void onDispose() final { destroy(); }

    Owner* _view = nullptr;
    EventBus* _bus = nullptr;
};

/// Connects a passive view to the models and the bus for as long as the view is on the stage.
template <class View>
class Mediator : public MediatorBase {
public:
    using ViewClass = View;

protected:
    /// Known from `initialize()` on.
    View& view() const { return static_cast<View&>(*_view); }
};

} // namespace qm
