#pragma once

#include "base/loop/IClock.h"

namespace qm {

/// Virtual time: it passes when a test says so.
class ManualClock final : public IClock {
public:
    double milliseconds() const override { return _milliseconds; }
    double timestamp() const override { return launchTimestamp + _milliseconds; }

    void advance(double milliseconds) { _milliseconds += milliseconds; }

    /// 2026-07-14 09:05:03 UTC.
    double launchTimestamp = 1784019903000;

private:
    double _milliseconds = 0;
};

} // namespace qm
