/*
 * Measures elapsed time on the steady clock, which a change of the system's date does not move,
 * and reads the date from the system clock, which may jump either way.
 */
#pragma once

#include "base/loop/IClock.h"

#include <chrono>

namespace qm {

/// Real time, counted from the clock's creation.
class SystemClock final : public IClock {
public:
    double milliseconds() const override { return Milliseconds(std::chrono::steady_clock::now() - _start).count(); }
    double timestamp() const override {
        return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
    }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

} // namespace qm
