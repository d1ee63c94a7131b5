#pragma once

#include "base/signals/Signal.h"
#include "device/Permission.h"

namespace qm {

/// The camera on the back of the phone. Its frames lie as the sensor does, in landscape: on a phone held upright they
/// need a quarter turn clockwise.
class ICamera {
public:
    virtual ~ICamera() = default;

    /// False on a device without one.
    virtual bool isSupported() const = 0;

    virtual Permission permission() const = 0;
    /// Returns at once; `permission()` changes when the user has answered.
    virtual void requestPermission() = 0;

    /// Starts capturing in the mode nearest to the one asked for.
    virtual void start(int width, int height, int framesPerSecond) = 0;
    virtual void stop() = 0;

    /// The size of the frames in pixels, once capturing has started.
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Makes the newest frame the image of the bound OpenGL texture, top row first.
    virtual void uploadFrame() = 0;

    Signal<> frameArrived;
};

} // namespace qm
