#pragma once

#include "engine/ui/controls/ImageLoader.h"

namespace qm {

class ICamera;

/// Runs the camera for as long as it exists, and fills itself with its frames as they lie on the sensor.
class CameraImage final : public ImageLoader {
public:
    explicit CameraImage(ICamera& camera) : ImageLoader({}, Fit::NO_BORDER), _camera(camera) {}

private:
    void initialize() override;
    void destroy() override;
    void camera_frameArrivedHandler();

    ICamera& _camera;
};

} // namespace qm
