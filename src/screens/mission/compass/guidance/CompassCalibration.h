#pragma once

#include "device/ISystem.h"

#include <optional>

namespace qm::CompassCalibration {

/// Whether a heading of this accuracy calls for calibrating the compass; none when it tells nothing either way. iOS
/// gives an error in degrees, which is too much above `badCompassAccuracy`; Android gives a level.
std::optional<bool> isNeeded(Platform platform, double accuracy, int badCompassAccuracy);

} // namespace qm::CompassCalibration
