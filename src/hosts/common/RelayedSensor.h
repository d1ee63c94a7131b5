#pragma once

#include "device/IHeadingSensor.h"
#include "device/IMotionSensor.h"

namespace qm {

/// A sensor whose readings the host gets elsewhere. It passes them on while the app has it started.
template <class Interface, class Reading>
class RelayedSensor final : public Interface {
public:
    bool isSupported() const override { return supported; }
    std::string version() const override { return "relayed 1.0"; }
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

using RelayedHeadingSensor = RelayedSensor<IHeadingSensor, Heading>;
using RelayedMotionSensor = RelayedSensor<IMotionSensor, Orientation>;

/// The accuracy of a heading that can be trusted. It is Android's best level, and on iOS an error of three degrees.
constexpr double GOOD_HEADING_ACCURACY = 3;

} // namespace qm
