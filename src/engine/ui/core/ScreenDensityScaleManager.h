#pragma once

namespace qm {

/// Chooses how many pixels make a point, so that a point is about as large on every screen.
namespace ScreenDensityScaleManager {

/// The content scale factor for a screen of that many pixels and pixels an inch (0 when unknown). A phone always comes
/// out between 320 and 430 points wide.
double contentScaleFactor(int width, int height, double density);

} // namespace ScreenDensityScaleManager
} // namespace qm
