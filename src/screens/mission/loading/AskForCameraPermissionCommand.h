#pragma once

#include "base/context/Command.h"
#include "device/ICamera.h"
#include "services/Globals.h"

namespace qm {

/// Asks for the camera without waiting for the answer: the screens that want it look when they open.
class AskForCameraPermissionCommand final : public Command {
private:
    void execute() override {
        if (ICamera* camera = Globals::camera(); camera && camera->permission() != Permission::GRANTED) {
            camera->requestPermission();
        }
    }
};

} // namespace qm
