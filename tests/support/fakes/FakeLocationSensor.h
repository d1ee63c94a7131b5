#pragma once

#include "base/loop/RunLoop.h"
#include "device/ILocationSensor.h"

#include <optional>
#include <stdexcept>

namespace qm {

/// Gives the fixes that a test sends, while it is started, switched on and permitted.
class FakeLocationSensor final : public ILocationSensor, public Owner {
public:
    bool isSupported() const override { return supported; }
    bool isMuted() const override { return _muted; }
    Permission permission() const override { return currentPermission; }

    void requestPermission() override {
        if (requestIsOpen) {
            throw std::runtime_error("Another permission request is open");
        }
        requestIsOpen = true;
        ++permissionRequests;
        if (answer) {
            RunLoop::current().post(*this, [this] { setPermission(*answer); });
        }
    }

    void start(double newInterval) override {
        running = true;
        interval = newInterval;
    }
    void stop() override { running = false; }

    void send(const LocationFix& fix) {
        const bool permitted = permission() == Permission::GRANTED || permission() == Permission::ONLY_WHEN_IN_USE;
        if (running && permitted && !_muted) {
            updated.dispatch(fix);
        }
    }

    void setMuted(bool muted) {
        if (std::exchange(_muted, muted) != muted) {
            mutedChanged.dispatch();
        }
    }

    /// The user answers the open request, or changes their mind in the system's settings.
    void setPermission(Permission permission) {
        requestIsOpen = false;
        currentPermission = permission;
        permissionChanged.dispatch();
    }

    bool supported = true;
    Permission currentPermission = Permission::GRANTED;
    /// What the user says to a request, in the next frame. With none, the request stays open.
    std::optional<Permission> answer = Permission::GRANTED;

    bool requestIsOpen = false;
    int permissionRequests = 0;
    bool running = false;
    double interval = 0;

private:
    bool _muted = false;
};

} // namespace qm
