/*
 * Asks the camera for pictures of the stage's size and redraws the image whenever a frame arrives,
 * through a texture that the camera itself fills.
 */
#include "screens/mission/catch/CameraImage.h"

#include "base/loop/FramePacer.h"
#include "device/ICamera.h"
#include "engine/display/Stage2D.h"
#include "services/Globals.h"

namespace qm {

void CameraImage::initialize() {
    listen(_camera.frameArrived, [this] { camera_frameArrivedHandler(); });
    const Point size = Globals::stage2D().stage().localBounds().size();
    // The longer side goes first, as the sensor lies on its side: a stage of 320 by 480 asks for
    // 480 by 320.
    _camera.start(toInt32(std::max(size.x, size.y)), toInt32(std::min(size.x, size.y)), FRAMES_PER_SECOND);
}

void CameraImage::destroy() {
    _camera.stop();
}

void CameraImage::camera_frameArrivedHandler() {
    // The camera chooses the size of its frames, and may change its mind.
    if (source().width() != _camera.width() || source().height() != _camera.height()) {
        setSource(
            Texture::fromUploader(_camera.width(), _camera.height(), [&camera = _camera] { camera.uploadFrame(); }));
    }
    source().invalidate();
    requireRedraw();
}

} // namespace qm
