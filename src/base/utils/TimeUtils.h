#pragma once

namespace qm::TimeUtils {

inline constexpr int MIN_TIME = 20;

/// The milliseconds since the previous call, or since the app started.
unsigned checkPoint();

constexpr double msFromSeconds(double seconds) {
    return seconds * 1000;
}

constexpr double msFromMinutes(double minutes) {
    return msFromSeconds(minutes * 60);
}

constexpr double msFromHours(double hours) {
    return msFromMinutes(hours * 60);
}

constexpr double daysFromMilliseconds(double milliseconds) {
    return milliseconds / msFromHours(24);
}

} // namespace qm::TimeUtils
