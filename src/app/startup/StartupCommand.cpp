#include "app/startup/StartupCommand.h"

#include "app/startup/InitExtensionsCommand.h"
#include "app/startup/InitGeoLocationService.h"
#include "app/startup/InitMapProxyCommand.h"
#include "app/startup/InitServerServiceCommand.h"
#include "app/startup/InitUICommand.h"
#include "app/startup/LoadAssetsCommand.h"
#include "app/startup/LoadConfigCommand.h"
#include "app/startup/LoadSettingsCommand.h"
#include "app/startup/SetDefaultLanguageCommand.h"
#include "app/startup/StartAppCommand.h"
#include "base/progress/ProgressVO.h"
#include "model/map/loading/LoadMapCheckPointsCommand.h"
#include "model/map/loading/LoadMapCommand.h"
#include "model/map/user/LoadMapsCommand.h"

namespace qm {

StartupCommand::StartupCommand(ProgressVO& progress) {
    add<LoadConfigCommand>();
    add<LoadSettingsCommand>();
    add<InitGeoLocationService>();
    add<InitExtensionsCommand>();
    add<SetDefaultLanguageCommand>();
    add<InitUICommand>();
    add<InitServerServiceCommand>();
    add<InitMapProxyCommand>();
    add<LoadMapCommand>();
    add<LoadMapCheckPointsCommand>();
    add<LoadAssetsCommand>();
    add<LoadMapsCommand>();
    add<StartAppCommand>();

    progress.partsCount = stepsCount();
}

} // namespace qm
