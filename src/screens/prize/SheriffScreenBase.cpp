#include "screens/prize/SheriffScreenBase.h"

#include "services/navigation/NavigationEvent.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/BackButton.h"

namespace qm {

void SheriffScreenBase::initialize() {
    MissionCharacterScreenBase::initialize();
    setBackButtonHandler([this] { dispatchEventWith(NavigationEvent::GO_BACK); });
    _backButton = &place<BackButton>({.top = 20, .left = 20});
    tell(TextureName::getMission(MissionId::FARWEST, TextureName::MISSION_INTRO_BACKGROUND),
         TextureName::missions_missionsComplete_Jedrow);
}

} // namespace qm
