#pragma once

#include "base/BuildSettings.h"
#include "base/log/DebugLogger.h"

#include <filesystem>

namespace qm {

/// Sets the switches and the log targets when an app starts, and wipes every static entry point when it ends, so that
/// the next app of the process starts as the first did.
class AppStatics {
public:
    AppStatics(const BuildSettings& settings, const std::filesystem::path& storageDirectory);
    ~AppStatics();

    AppStatics(const AppStatics&) = delete;
    AppStatics& operator=(const AppStatics&) = delete;

private:
    DebugLogger _console{false};
};

} // namespace qm
