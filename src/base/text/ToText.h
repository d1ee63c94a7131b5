#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace qm {

/// The shortest decimal form that reads back as the same number: "1", "0.25", "NaN", "-Infinity".
std::string realToText(double value);

/// How a value reads in a log line or a placeholder. A class says so with a `toString()` of its own.
template <class T>
std::string toText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return realToText(value);
    } else if constexpr (requires { value.toString(); }) {
        return std::string(value.toString());
    } else {
        return std::string(value);
    }
}

} // namespace qm
