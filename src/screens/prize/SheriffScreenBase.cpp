/*
 * Starts the story from `initialize` with fixed pictures, as `draw` does so only for a mission.
 * The base's `initialize` must run first, because `tell` uses the children it creates.
 */
#include "screens/prize/SheriffScreenBase.h"

#include "services/navigation/NavigationEvent.h"
#include "widgets/Corners.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/BackButton.h"

namespace qm {

void SheriffScreenBase::initialize() {
    MissionCharacterScreenBase::initialize();
    setBackButtonHandler([this] { dispatchEventWith(NavigationEvent::GO_BACK); });
    _backButton = &place<BackButton>(Corners::TOP_LEFT);
    tell(TextureName::getMission(MissionId::FARWEST, TextureName::MISSION_INTRO_BACKGROUND),
         TextureName::missions_missionsComplete_Jedrow);
}

} // namespace qm
