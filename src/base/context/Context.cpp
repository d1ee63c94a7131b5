#include "base/context/Context.h"

namespace qm {

Context::Context(Context* parent) : _parent(parent), _injector(parent ? &parent->_injector : nullptr) {
    _injector.mapReference(*this);
    _injector.mapReference(_bus);
    _injector.mapReference(_injector);
}

Context::~Context() {
    dispose();
}

void Context::relayToParent(std::string_view type) {
    listen(_bus, type, [this](const Event& event) { _parent->_bus.dispatchEvent(event); });
}

void Context::viewAdded(Owner& view) {
    const auto factory = _mediatorFactories.find(typeid(view));
    if (factory == _mediatorFactories.end() || disposed() || view.disposed() || _mediators.contains(&view)) {
        return;
    }
    Owned<MediatorBase> created = factory->second(_injector);
    MediatorBase& mediator = *created;
    mediator._view = &view;
    mediator._bus = &_bus;
    _mediators.emplace(&view, std::move(created));
    mediator.initialize();
}

void Context::viewRemoved(Owner& view) {
    // Out of the table first: the mediator's last words may add or remove other views.
    const auto removed = _mediators.extract(&view);
}

void Context::run(Owned<Command> command) {
    Command& started = *_running.emplace_back(std::move(command));
    started.run([this, &started](bool) {
        std::erase_if(_running, [&](const Owned<Command>& running) { return running.get() == &started; });
    });
}

void Context::onDispose() {
    const auto commands = std::exchange(_running, {});
    const auto mediators = std::exchange(_mediators, {});
}

} // namespace qm
