#pragma once

#include "device/ICamera.h"
#include "hosts/web/Page.h"

namespace qm {

/// The rear camera. Whatever mode the browser chooses, the frames are cut to the size that was asked for.
class WebCamera final : public ICamera, public Owner {
public:
    explicit WebCamera(Page& page);

    bool isSupported() const override { return _page.call<bool>("camera", "isSupported"); }

    Permission permission() const override { return _permission; }
    void requestPermission() override { _page.call("camera", "requestPermission"); }

    void start(int width, int height, int framesPerSecond) override;
    void stop() override { _page.call("camera", "stop"); }

    int width() const override { return _width; }
    int height() const override { return _height; }
    void uploadFrame() override { _page.call("camera", "uploadFrame"); }

    /// The host calls it in every frame.
    void update();

private:
    Page& _page;
    Permission _permission = Permission::UNKNOWN;
    int _width = 0;
    int _height = 0;
};

} // namespace qm
