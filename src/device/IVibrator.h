#pragma once

namespace qm {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool isSupported() const = 0;
    /// One short vibration; nothing on a device that cannot.
    virtual void vibrateDevice() = 0;
};

} // namespace qm
