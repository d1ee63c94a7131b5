/*
 * Feeds the log screen from the log file. On opening it logs a description of the device and its
 * display, then reads the file into the view; on request it empties both. What the view holds is a
 * snapshot, which nothing here refreshes when more is logged.
 */
#include "screens/debug/logs/DebugScreenMediator.h"

#include "base/files/FileUtils.h"
#include "base/log/Attempt.h"
#include "base/log/FileLogger.h"
#include "base/log/Stringify.h"
#include "device/ISystem.h"
#include "engine/display/Stage2D.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"

#include <nlohmann/json.hpp>

namespace qm {

void DebugScreenMediator::initialize() {
    listen(view(), DebugScreen::EVENT_CLEAR_LOG, [this] { view_clearLogHandler(); });
    // Logged before the file is read, so that the description can be part of the text that is
    // shown and copied.
    info("SYSTEM INFO", stringify(systemInfo()));
    // If reading fails, setLog() is not reached and the view keeps its empty text.
    attempt("The log can't be read",
            [this] { view().setLog(FileUtils::readUTFBytesFromFile(FileLogger::instance().outputFile())); });
}

/// Every key is there on every device, so that two logs can be compared; what a device does not tell is empty.
Value DebugScreenMediator::systemInfo() const {
    const DeviceInfo& device = _system.info();
    const Stage2D& layer = Globals::stage2D();
    // One density fills screenDPI, densityDpi, xdpi and ydpi, so these four agree on every device.
    return {
        {"logFile", FileLogger::instance().outputFile().string()},
        {"manufacturer", device.manufacturer},
        {"os", device.os},
        {"pixelAspectRatio", 1},
        {"screenDPI", device.screenDensity},
        {"screenResolutionX", device.screenWidth},
        {"screenResolutionY", device.screenHeight},
        {"stageWidth", layer.stage().stageWidth()},
        {"stageHeight", layer.stage().stageHeight()},
        {"nativeStageWidth", layer.nativeStage().stageWidth()},
        {"nativeStageHeight", layer.nativeStage().stageHeight()},
        {"stage2DContentScaleFactor", layer.contentScaleFactor()},
        {"Assets.scale", Assets::scale()},
        {"device.name", ""},
        {"device.brand", ""},
        {"device.manufacturer", device.manufacturer},
        {"device.device", ""},
        {"device.model", device.model},
        {"device.product", ""},
        {"device.os", device.os},
        {"device.phone", ""},
        {"device.displayMetrics.densityDpi", device.screenDensity},
        {"device.displayMetrics.screenHeight", device.screenHeight},
        {"device.displayMetrics.screenWidth", device.screenWidth},
        {"device.displayMetrics.xdpi", device.screenDensity},
        {"device.displayMetrics.ydpi", device.screenDensity},
        {"device.getFilesDir", _system.directories().storage.string()},
        {"uniqueId", device.vendorId},
    };
}

// The view is emptied by hand, since it does not follow the file; otherwise Copy would still yield
// the old text.
void DebugScreenMediator::view_clearLogHandler() {
    FileLogger::instance().clearLog();
    view().setLog({});
}

} // namespace qm
