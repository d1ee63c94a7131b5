#pragma once

#include "base/BuildSettings.h"

/// The switches of the debug features, all off in a release build. Boot sets them from the `BuildSettings`.
namespace qm::DebugSettings {

/// The debug menu, the map editor, the stored tuning, verbose loading and the statistics displays.
inline bool DEBUG_ENABLED = false;
/// The console log, the log file and the log viewer.
inline bool LOGGING_ENABLED = false;
/// The compass's debug layer. The only one that changes while the app runs: the tuning screen sets it.
inline bool SHOW_DEBUG_UI = false;
/// Runner games last as long as a short sound instead of a music track.
inline bool SHORT_GAME = false;
/// Reserved: nothing reads it.
inline bool LOG_SERVER_SIDE_COMMUNICATION = false;

/// Empty settings switch everything off.
inline void apply(const BuildSettings& settings) {
    DEBUG_ENABLED = settings.debugEnabled;
    LOGGING_ENABLED = settings.loggingEnabled;
    SHOW_DEBUG_UI = settings.showDebugUI;
    SHORT_GAME = settings.shortGame;
}

} // namespace qm::DebugSettings
