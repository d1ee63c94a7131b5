#include "app/startup/StartupCommand.h"

#include "app/startup/InitExtensionsCommand.h"
#include "app/startup/InitUICommand.h"
#include "app/startup/LoadAssetsCommand.h"
#include "app/startup/LoadConfigCommand.h"
#include "app/startup/LoadSettingsCommand.h"
#include "app/startup/SetDefaultLanguageCommand.h"
#include "base/progress/ProgressVO.h"

namespace qm {

StartupCommand::StartupCommand(ProgressVO& progress) {
    add<LoadConfigCommand>();
    add<LoadSettingsCommand>();
    add<InitExtensionsCommand>();
    add<SetDefaultLanguageCommand>();
    add<InitUICommand>();
    add<LoadAssetsCommand>();

    progress.partsCount = stepsCount();
}

} // namespace qm
