#pragma once

/// Vibrates the phone. On one that cannot, nothing happens.
namespace qm::Vibration {

bool isSupported();

/// The first vibration comes at once and the others half a second apart, in place of a series that is still running.
/// A count of 0 leaves that series alone.
void vibrate(unsigned count = 1);

} // namespace qm::Vibration
