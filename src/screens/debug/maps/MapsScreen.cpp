/*
 * Lists the maps it is given and reports a chosen map, or the wish for a new one, by signal;
 * acting on either is left to the listener.
 */
#include "screens/debug/maps/MapsScreen.h"

#include "services/locale/Translate.h"

namespace qm {

MapsScreen::MapsScreen() : ToolScreen(_("Maps")), _list(place<MapList>(belowHeader())) {
    addHeaderButton(Header::Side::LEFT, _("Back"), [this] { goBack(); });
    addHeaderButton(Header::Side::RIGHT, _("+"), [this] { addNewMapSignal.dispatch(); });
    listen(_list.mapChosenSignal, [this](const std::shared_ptr<MapVO>& map) { openMapDetailsSignal.dispatch(map); });
}

void MapsScreen::draw() {
    if (isInvalid(MAPS_FLAG)) {
        _list.setMaps(_maps);
    }
}

} // namespace qm
