/*
 * Adds a star to the sheriff's screen and supplies its one page, which therefore shows the "Ok"
 * label at once.
 */
#include "screens/prize/AllMissionsCompleteCharacterScreen.h"

#include "engine/ui/controls/ImageLoader.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/TextureName.h"

namespace qm {

void AllMissionsCompleteCharacterScreen::initialize() {
    // Has to come first: it creates the back button that the star is aligned with, and the
    // background that must already be there for index 1 to lie in front of it.
    SheriffScreenBase::initialize();
    auto& star = place<ImageLoader>({.horizontalCenter = 0, .verticalCenter = {0, &backButton()}},
                                    Assets::getTexture(TextureName::homeScreen_AllMissionsCompleteStar));
    // In front of the landscape, and behind all the rest.
    setChildIndex(star, 1);
}

std::vector<std::string> AllMissionsCompleteCharacterScreen::getMessagesToShow() const {
    return {_("Congratulations! You have successfully completed all Quillmont-City missions. You win a surprise! "
              "Head to the skill games booth to the left of the Jedrow's Show stage.")};
}

std::string AllMissionsCompleteCharacterScreen::lastPageLabel() const {
    return _("Ok");
}

} // namespace qm
