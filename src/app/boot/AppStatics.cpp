/*
 * Applies the build's switches before it reads them, then attaches the log targets, and on
 * destruction resets the services before it detaches the logs.
 */
#include "app/boot/AppStatics.h"

#include "base/DebugSettings.h"
#include "base/log/FileLogger.h"
#include "base/log/Log.h"
#include "model/analytics/FacebookService.h"
#include "services/alerts/Alert.h"
#include "services/assets/Assets.h"
#include "services/locale/Locale.h"

namespace qm {

AppStatics::AppStatics(const BuildSettings& settings, const std::filesystem::path& storageDirectory) {
    DebugSettings::apply(settings);
    if (DebugSettings::LOGGING_ENABLED) {
        Logger::addLogTarget(_console);
        // The file is set up before it becomes a target, so no message reaches it too early.
        FileLogger::instance().init(storageDirectory / FileLogger::todaysFileName());
        Logger::addLogTarget(FileLogger::instance());
        log("Writing log into", FileLogger::instance().outputFile());
    }
    log(DebugSettings::DEBUG_ENABLED, !DebugSettings::DEBUG_ENABLED);
}

AppStatics::~AppStatics() {
    Alert::reset();
    Assets::reset();
    FacebookService::reset();
    Locale::reset();

    // Removed as a target before it is closed, so that no later message goes to a closed file.
    Logger::removeLogTarget(FileLogger::instance());
    FileLogger::instance().close();
    Logger::removeLogTarget(_console);
    DebugSettings::apply({});
}

} // namespace qm
