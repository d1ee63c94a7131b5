/*
 * Builds a small panel with a header above a list of maps, and folds its ways out into one signal.
 * It does not dispose of itself: whoever listens to that signal has to do so.
 */
#include "screens/debug/compass/MapSelectorPopUp.h"

#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Header.h"
#include "engine/ui/popups/PopUpManager.h"
#include "engine/ui/theme/StockTheme.h"
#include "services/locale/Translate.h"

namespace qm {
namespace {

constexpr Extent SIZE{200, 400};

} // namespace

MapSelectorPopUp::MapSelectorPopUp(MapList::Maps maps) {
    setSize(SIZE.width, SIZE.height);
    setLayout(VerticalLayout{.horizontalAlign = HorizontalAlign::JUSTIFY});
    setBackgroundSkin(makeOwned<Quad>(1, 1, StockTheme::BACKGROUND_COLOR));

    // The button and the back key share this handler, so both report null.
    const auto close = [this] { closeSignal.dispatch(nullptr); };
    listen(add<Header>().addButton(Header::Side::RIGHT, _("Close")), Event::TRIGGERED, close);
    listen(*this, PopUpManager::BACK_KEY, close);

    auto& list = place<MapList>({.percentHeight = 100});
    list.setMaps(std::move(maps));
    listen(list.mapChosenSignal, [this](const std::shared_ptr<MapVO>& map) { closeSignal.dispatch(map); });
}

} // namespace qm
