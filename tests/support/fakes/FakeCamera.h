#pragma once

#include "base/graphics/Bitmap.h"
#include "device/ICamera.h"

#include <optional>

namespace qm {

/// Shows the frames that a test sends, while it is started.
class FakeCamera final : public ICamera, public Owner {
public:
    struct Mode {
        int width = 0;
        int height = 0;
        int framesPerSecond = 0;
    };

    bool isSupported() const override { return supported; }
    Permission permission() const override { return currentPermission; }
    void requestPermission() override;

    void start(int width, int height, int framesPerSecond) override;
    void stop() override { running = false; }

    /// The size of the last frame; before the first, the size that was asked for.
    int width() const override { return _frame.empty() ? requestedMode.width : _frame.width; }
    int height() const override { return _frame.empty() ? requestedMode.height : _frame.height; }
    void uploadFrame() override;

    /// The frame lies in landscape, as the sensor does: its left edge is the top of the world.
    void send(Bitmap frame);

    bool supported = false;
    Permission currentPermission = Permission::UNKNOWN;
    /// What the user says to a request, in the next frame. With none, the request stays open.
    std::optional<Permission> answer = Permission::GRANTED;

    int permissionRequests = 0;
    bool running = false;
    Mode requestedMode;

private:
    Bitmap _frame;
};

} // namespace qm
