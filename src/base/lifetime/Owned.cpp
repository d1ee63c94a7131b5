#include "base/lifetime/Owned.h"

#include "base/loop/RunLoop.h"

namespace qm {

void Retire::operator()(Owner* object) const {
    std::unique_ptr<Owner> retired(object);
    // This runs inside destructors, which an exception must not leave.
    RunLoop::guarded([&] { retired->dispose(); });
    if (RunLoop::exists()) {
        RunLoop::current().freeAtEndOfFrame(std::move(retired));
    }
}

} // namespace qm
