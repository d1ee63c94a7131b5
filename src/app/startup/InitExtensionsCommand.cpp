#include "app/startup/InitExtensionsCommand.h"

#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "device/IDialogs.h"
#include "device/IHeadingSensor.h"
#include "device/IKeyValueStore.h"
#include "device/IMotionSensor.h"
#include "device/ISatelliteMap.h"
#include "device/ISocialNetwork.h"
#include "device/ISystem.h"
#include "model/analytics/FacebookService.h"
#include "services/Globals.h"

namespace qm {

void InitExtensionsCommand::execute() {
    _progress.startNextPart();
    RunLoop::guarded([this] { initExtensions(); });
    _progress.setCurrentPartProgress(1);
    dispatchComplete(true);
}

void InitExtensionsCommand::initExtensions() const {
    const Device& device = Globals::device();

    log("Social network supported", device.socialNetwork.isSupported());
    if (device.socialNetwork.isSupported()) {
        device.socialNetwork.initialiseApp(_settings.socialAppId);
    }

    log("Device motion supported", device.motion.isSupported());
    log("Compass supported", device.heading.isSupported());
    log("Encrypted store supported", device.store.isSupported());

    if (const std::string& id = device.system.info().vendorId; device.socialNetwork.isSupported() && !id.empty()) {
        FacebookService::setDeviceId(id);
        device.socialNetwork.setUserId(id);
    }

    log("Native dialogs supported", device.dialogs.isSupported());
    log("Satellite map supported", device.satelliteMap.isSupported());
}

} // namespace qm
