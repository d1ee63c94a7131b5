#include "screens/mission/catch/CatchItemGameBackground.h"

#include "device/ICamera.h"
#include "screens/mission/catch/CameraImage.h"
#include "services/Globals.h"

namespace qm {

bool CatchItemGameBackground::isCameraAvailable() {
    const ICamera* const camera = Globals::camera();
    return camera && camera->permission() == Permission::GRANTED;
}

void CatchItemGameBackground::draw() {
    if (_cameraVisible && !_cameraImage) {
        _cameraImage = addChildAt(makeOwned<CameraImage>(*Globals::camera()), 0);
        _cameraImage->setIncludeInLayout(false);
    } else if (!_cameraVisible && _cameraImage) {
        _cameraImage->dispose();
    }

    if (_cameraImage) {
        // The sensor lies on its side. Turned about its top left corner, its picture hangs from the top right one.
        _cameraImage->setSize(actualHeight(), actualWidth());
        _cameraImage->setRotation(PI / 2);
        _cameraImage->setX(actualWidth());
    }
}

} // namespace qm
