#pragma once

#include "base/context/Command.h"
#include "base/context/Mediator.h"

#include <typeindex>

namespace qm {

/// Holds the parts of an app together: the injector, the bus, which event runs which command, and which view gets which
/// mediator. The context, its bus and its injector can be asked for like any other singleton.
class Context final : public Owner {
public:
    /// A child context has a bus of its own, and finds in its parent the singletons that it lacks.
    explicit Context(Context* parent = nullptr);
    ~Context() override;

    Injector& injector() { return _injector; }
    EventBus& bus() { return _bus; }

    /// An event of this type and class builds and runs the command, inside its dispatch. The command gets a copy of it.
    template <class EventClass, class CommandClass>
    void mapCommand(std::string_view type) {
        listen<EventClass>(_bus, type, [this](const EventClass& event) { runWith<CommandClass>(event); });
    }

    /// Each dispatch of this singleton signal builds and runs the command, which gets a copy of each argument.
    template <class SignalClass, class CommandClass>
    void mapSignalCommand() {
        listen(_injector.get<SignalClass>(),
               [this](const auto&... arguments) { this->runWith<CommandClass>(arguments...); });
    }

    /// Each view of exactly this class gets a mediator of its own while it is on the stage.
    template <class View, class MediatorClass>
    void mapMediator() {
        static_assert(std::is_base_of_v<typename MediatorClass::ViewClass, View>);
        _mediatorFactories[typeid(View)] = [](Injector& injector) {
            return Owned<MediatorBase>(injector.create<MediatorClass>().release());
        };
    }

    /// Events of this type are also dispatched on the parent's bus.
    void relayToParent(std::string_view type);

    /// The display layer reports what joins and leaves its stage.
    void viewAdded(Owner& view);
    void viewRemoved(Owner& view);

private:
    template <class CommandClass, class... Payload>
    void runWith(const Payload&... payload) {
        auto scope = std::make_shared<Injector>(&_injector);
        (scope->mapValue(payload), ...);
        run(Command::create<CommandClass>(std::move(scope)));
    }

    void run(Owned<Command> command);
    void onDispose() override;

    Context* _parent;
    EventBus _bus;
    Injector _injector;
    std::unordered_map<std::type_index, Owned<MediatorBase> (*)(Injector&)> _mediatorFactories;
    std::unordered_map<const Owner*, Owned<MediatorBase>> _mediators;
    std::vector<Owned<Command>> _running;
};

} // namespace qm
