#pragma once

#include "base/context/AsyncCommand.h"

namespace qm {

/// Runs commands one after another, and stops at the first that fails or throws. A subclass adds its steps in its
/// constructor; each is built when its turn comes, and may ask for the event that caused the sequence.
class SequenceCommand : public AsyncCommand {
protected:
    template <class Step>
    void add() {
        _steps.push_back(&Command::create<Step>);
    }

    int stepsCount() const { return static_cast<int>(_steps.size()); }

    void execute() override;

private:
    void onDispose() override;
    void runNextStep();

    std::vector<Owned<Command> (*)(std::shared_ptr<Injector>)> _steps;
    std::size_t _nextStep = 0;
    Owned<Command> _running;
};

} // namespace qm
