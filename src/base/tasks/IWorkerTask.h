#pragma once

#include "base/Bytes.h"
#include "base/tasks/ITask.h"

#include <memory>

namespace qm {

/// Bytes that never change again, which any number of threads may hold and read.
using SharedBytes = std::shared_ptr<const Bytes>;

/// A task that a worker can run for another thread.
class IWorkerTask : public virtual ITask {
public:
    /// Chosen by whoever asked for the work.
    virtual int id() const = 0;
    virtual std::string name() const = 0;
    /// Null unless the task has succeeded.
    virtual SharedBytes result() const = 0;
};

} // namespace qm
