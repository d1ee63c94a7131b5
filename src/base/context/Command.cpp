#include "base/context/Command.h"

namespace qm {

void Command::run(Completion completion) {
    _completion = std::move(completion);
    start();
}

void Command::start() {
    try {
        execute();
    } catch (...) {
        finish(false);
        throw;
    }
    finish(true);
}

void Command::finish(bool success) {
    if (!disposed()) {
        dispose();
        _completion(success);
    }
}

} // namespace qm
