#pragma once

#include "base/context/EventBus.h"
#include "base/context/Injector.h"
#include "base/lifetime/Owned.h"

namespace qm {

/// One piece of work, built for one run. Its constructor may ask for the event that caused it and for anything that the
/// context knows. It has succeeded when `execute()` returns.
class Command : public Owner {
public:
    using Completion = std::function<void(bool success)>;

    /// Builds a command from a scope, which lives on with the command.
    template <class Class>
    static Owned<Command> create(std::shared_ptr<Injector> scope) {
        Owned<Command> command(scope->create<Class>().release());
        command->_scope = std::move(scope);
        return command;
    }

    /// Starts the work. When it has ended the command is disposed, and then `completion` is called.
    void run(Completion completion);

protected:
    virtual void execute() = 0;

    /// Knows the event that caused the command, and everything that the context knows.
    const std::shared_ptr<Injector>& scope() const { return _scope; }
    EventBus& bus() const { return _scope->get<EventBus>(); }
    void dispatch(const Event& event) const { bus().dispatchEvent(event); }

private:
    friend class AsyncCommand;

    virtual void start();
    void finish(bool success);

    std::shared_ptr<Injector> _scope;
    Completion _completion;
};

} // namespace qm
