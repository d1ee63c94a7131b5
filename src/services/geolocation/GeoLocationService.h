#pragma once

#include <string_view>

/// The names of the two geolocation back-ends, as the compass settings spell them.
namespace qm::GeoLocationService {

constexpr std::string_view NATIVEKIT = "NativeKit";
constexpr std::string_view RUNTIME = "Runtime";

} // namespace qm::GeoLocationService
