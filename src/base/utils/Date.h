#pragma once

#include <string>
#include <string_view>

namespace qm {

/// A moment in time.
struct Date {
    /// Milliseconds since 1970-01-01 UTC.
    double time = 0;
};

/// The date of `timestamp`, in milliseconds since 1970-01-01 UTC.
constexpr Date sharedDate(double timestamp) {
    return {timestamp};
}

/// `date` in the device's local time, after a Unicode date pattern such as "MM/dd/yyyy - HH:mm:ss".
/// Knows the letters y, M, d, E, H, h, m, s, S and a; other characters, and text in single quotes, stand as they are.
std::string formatDate(Date date, std::string_view format);

} // namespace qm
