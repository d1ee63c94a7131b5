/*
 * Turns a platform's accuracy reading into yes, no or no answer, by a limit on iOS and by exact
 * levels on Android.
 */
#include "screens/mission/compass/guidance/CompassCalibration.h"

namespace qm::CompassCalibration {
namespace {

enum AndroidAccuracy { UNRELIABLE, LOW, MEDIUM, HIGH };

} // namespace

std::optional<bool> isNeeded(Platform platform, double accuracy, int badCompassAccuracy) {
    if (platform == Platform::IOS) {
        return accuracy < 0 || accuracy > badCompassAccuracy;
    }
    if (platform == Platform::ANDROID) {
        for (const int level : {UNRELIABLE, LOW, MEDIUM, HIGH}) {
            // A value between or outside the levels, such as 1.5 or -1, gives no answer.
            if (accuracy == level) {
                return level != HIGH;
            }
        }
    }
    return std::nullopt;
}

} // namespace qm::CompassCalibration
