/*
 * Logs which device features are supported, and gives the social network the ids of the app and
 * the device. The work runs under guard within one part of the progress. Completion is then
 * reported as a success without looking at how the work went, so no extension decides whether
 * start-up goes on.
 */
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
#include "workers/Worker.h"

namespace qm {

namespace {

// A template, so that an extension needs only `version()` and `isSupported()` to be logged, and no
// common base class.
template <class Extension>
void logExtension(const LogStart& name, const Extension& extension) {
    log(name, "version", extension.version(), "supported", extension.isSupported());
}

} // namespace

void InitExtensionsCommand::execute() {
    _progress.startNextPart();
    RunLoop::guarded([this] { initExtensions(); });
    _progress.setCurrentPartProgress(1);
    dispatchComplete(true);
}

void InitExtensionsCommand::initExtensions() const {
    const Device& device = Globals::device();

    logExtension("Social network", device.socialNetwork);
    if (device.socialNetwork.isSupported()) {
        device.socialNetwork.initialiseApp(_settings.socialAppId);
    }

    logExtension("Device motion", device.motion);
    logExtension("Compass", device.heading);
    // The system is always there; what it may lack is a name for the device.
    const std::string& id = device.system.info().vendorId;
    log("Application information", "version", device.system.version(), "supported", !id.empty());
    log("Background workers supported", Worker::isSupported());
    log("Encrypted store supported", device.store.isSupported());

    // Both conditions count: on a supported network without a device id, the app has been
    // introduced above, but neither the analytics service nor the network is given an id.
    if (device.socialNetwork.isSupported() && !id.empty()) {
        FacebookService::setDeviceId(id);
        device.socialNetwork.setUserId(id);
    }

    logExtension("Native dialogs", device.dialogs);
    logExtension("Satellite map", device.satelliteMap);
}

} // namespace qm
