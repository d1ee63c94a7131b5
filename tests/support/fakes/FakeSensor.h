#pragma once

#include "device/IHeadingSensor.h"
#include "device/IMotionSensor.h"

namespace qm {

/// Gives the readings that a test sends, while it is started.
template <class Interface, class Reading>
class FakeSensor final : public Interface {
public:
    bool isSupported() const override { return supported; }
    void start() override { running = true; }
    void stop() override { running = false; }

    void send(const Reading& reading) {
        if (running) {
            this->updated.dispatch(reading);
        }
    }

    bool supported = true;
    bool running = false;
};

using FakeHeadingSensor = FakeSensor<IHeadingSensor, Heading>;
using FakeMotionSensor = FakeSensor<IMotionSensor, Orientation>;

} // namespace qm
