#include "base/context/SequenceCommand.h"

namespace qm {

void SequenceCommand::execute() {
    runNextStep();
}

void SequenceCommand::onDispose() {
    _running.reset();
}

void SequenceCommand::runNextStep() {
    if (_nextStep == _steps.size()) {
        dispatchComplete(true);
        return;
    }
    try {
        _running = _steps[_nextStep++](scope());
    } catch (...) {
        dispatchComplete(false);
        throw;
    }
    _running->run([this](bool success) { success ? runNextStep() : dispatchComplete(false); });
}

} // namespace qm
