#pragma once

namespace qm::PlatformUtils {

/// Whether this is the tall iOS phone whose notch covers the top of the screen.
bool isIPhoneX();

} // namespace qm::PlatformUtils
