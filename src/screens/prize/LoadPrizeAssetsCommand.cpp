#include "screens/prize/LoadPrizeAssetsCommand.h"

#include "screens/prize/PrizeGame.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

void LoadPrizeAssetsCommand::execute() {
    load({}, {{.file = "cup", .meshName = std::string(PrizeGame::CUP_MESH)}});
}

void LoadPrizeAssetsCommand::failed() {
    // From the loader screen to the home screen, which tells the player.
    dispatch(NavigationEvent::goBack());
}

} // namespace qm
