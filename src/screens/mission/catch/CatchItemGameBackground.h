#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

/// The root of the layer behind the catch and prize scenes: the camera's picture, upright and covering the screen.
/// It stays empty on a device that has no camera or does not let the app use it.
class CatchItemGameBackground final : public LayoutGroup {
public:
    static constexpr std::string_view CAMERA_VISIBLE_FLAG = "cameraVisible";

    /// Whether there is a camera, and the permission to use it.
    static bool isCameraAvailable();

    bool cameraVisible() const { return _cameraVisible; }
    void setCameraVisible(bool visible) { change(_cameraVisible, visible, CAMERA_VISIBLE_FLAG); }

private:
    void initialize() override { setCameraVisible(isCameraAvailable()); }
    void draw() override;

    bool _cameraVisible = false;
    Weak<Control> _cameraImage;
};

} // namespace qm
