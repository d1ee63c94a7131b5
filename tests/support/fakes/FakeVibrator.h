/*
 * Counts the vibrations asked for, leaving out those requested while vibration is unsupported.
 */
#pragma once

#include "device/IVibrator.h"

namespace qm {

class FakeVibrator final : public IVibrator {
public:
    bool isSupported() const override { return supported; }
    void vibrateDevice() override { vibrations += supported ? 1 : 0; }

    bool supported = true;
    int vibrations = 0;
};

} // namespace qm
