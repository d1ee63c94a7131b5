/*
 * Recognises one phone by comparing the running device's platform and screen size with fixed
 * values.
 */
#include "services/PlatformUtils.h"

#include "device/ISystem.h"
#include "services/Globals.h"

namespace qm::PlatformUtils {

bool isIPhoneX() {
    constexpr int SCREEN_WIDTH = 1125, SCREEN_HEIGHT = 2436;
    const DeviceInfo& device = Globals::device().system.info();
    // A screen reported as 2436 by 1125 does not match.
    return device.platform == Platform::IOS && device.screenWidth == SCREEN_WIDTH &&
           device.screenHeight == SCREEN_HEIGHT;
}

} // namespace qm::PlatformUtils
