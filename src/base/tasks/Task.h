#pragma once

#include "base/tasks/ITask.h"

namespace qm {

/// The base of tasks: it does nothing, and knows how to send each of their events.
class Task : public virtual ITask {
public:
    void execute() override {}
    void stop() override {}

protected:
    void dispatchProgress(double partsComplete, double partsTotal) {
        dispatchEvent(TaskProgressEvent(partsComplete, partsTotal));
    }
    void dispatchError(std::string_view text, int errorId = 0) { dispatchEvent(TaskErrorEvent(text, errorId)); }
    void dispatchComplete() { dispatchEventWith(Event::COMPLETE); }
    void dispatchCancelled() { dispatchEventWith(CANCEL); }
};

} // namespace qm
