/*
 * Fills the notice from top to bottom with heading, picture and preloader, and passes the progress
 * on to the preloader when it has changed.
 */
#include "screens/home/selector/SafetyWarning1.h"

#include "services/locale/Translate.h"
#include "widgets/TextureName.h"
#include "widgets/preloader/Preloader.h"

namespace qm {

void SafetyWarning1::initialize() {
    addHeading(_("The missions are to be carried out in the park's main roads. Do not cross parking lots, rides or "
                 "buildings."),
               TextureName::securityMessage_SecurityIcons);
    // An empty group serves as a spacer. The column's gap of 15 applies on both sides of it, so 40
    // here parts text and picture by 70.
    add<LayoutGroup>().setHeight(40);
    addPicture(TextureName::securityMessage_SecurityIcons);
    add<LayoutGroup>().setHeight(30);
    _preloader = &place<Preloader>(COLUMN);
    _preloader->setLogoVisible(false);
}

void SafetyWarning1::draw() {
    if (isInvalid(PROGRESS_FLAG)) {
        _preloader->setPercent(_progress);
    }
}

} // namespace qm
