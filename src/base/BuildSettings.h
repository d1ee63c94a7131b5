#pragma once

#include <string>

namespace qm {

/// What was chosen when the app was built (cmake/Settings.cmake). The host hands it to the app, so that one test
/// program can launch a release app and a debug app.
struct BuildSettings {
    struct Login {
        std::string name;
        std::string password;
    };

    /// The settings of this build.
    static BuildSettings compiled();

    /// Scheme and host, without a final slash.
    std::string server;
    std::string parkSite;
    std::string socialAppId;
    /// The account that uploads scores, and the one that a debug build uses instead.
    Login writer;
    Login debugWriter;

    // What `DebugSettings` starts from.
    bool debugEnabled = false;
    bool loggingEnabled = false;
    bool showDebugUI = false;
    bool shortGame = false;
};

} // namespace qm
