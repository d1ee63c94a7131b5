#pragma once

namespace qm {

/// What the user has said about the app's use of a sensor.
enum class Permission { UNKNOWN, GRANTED, ONLY_WHEN_IN_USE, DENIED };

} // namespace qm
