#pragma once

#include "base/context/Command.h"

namespace qm {

/// A command that stays until it reports its end, inside `execute()` or later.
class AsyncCommand : public Command {
protected:
    /// Ends the command, and with it its listeners and timers. Only the first report counts.
    virtual void dispatchComplete(bool success) { finish(success); }

private:
    void start() final {
        try {
            execute();
        } catch (...) {
            dispatchComplete(false);
            throw;
        }
    }
};

} // namespace qm
