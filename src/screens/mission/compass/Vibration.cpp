#include "screens/mission/compass/Vibration.h"

#include "base/loop/RunLoop.h"
#include "device/IVibrator.h"
#include "engine/display/Stage2D.h"
#include "services/Globals.h"

namespace qm::Vibration {
namespace {

/// Milliseconds.
constexpr double INTERVAL = 500;

Subscription restOfSeries;

} // namespace

bool isSupported() {
    return Globals::device().vibrator.isSupported();
}

void vibrate(unsigned count) {
    if (count == 0) {
        return;
    }
    restOfSeries.cancel();
    // The series belongs to the main layer: it outlasts the screen that began it, but not the app.
    restOfSeries = RunLoop::current().after(Globals::stage2D(), INTERVAL, [count] { vibrate(count - 1); });
    Globals::device().vibrator.vibrateDevice();
}

} // namespace qm::Vibration
