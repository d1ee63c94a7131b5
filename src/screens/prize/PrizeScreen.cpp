/*
 * Builds the scene with the cup and waits for a tap on it. The tap opens a warning, and confirming
 * that hides the back button and calls `collectItem()`. Once `isCollected()` is true, another tap
 * or the back key does nothing.
 */
#include "screens/prize/PrizeScreen.h"

#include "base/text/Utf8.h"
#include "screens/prize/PrizeGame.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"
#include "services/navigation/NavigationEvent.h"
#include "widgets/Corners.h"
#include "widgets/buttons/BackButton.h"

namespace qm {

void PrizeScreen::initialize() {
    auto game = makeOwned<PrizeGame>();
    game->showCup();
    showScene(std::move(game));

    setBackButtonHandler([this] {
        if (!isCollected()) {
            dispatchEventWith(NavigationEvent::GO_BACK);
        }
    });
    _backButton = &place<BackButton>(Corners::TOP_LEFT);
}

void PrizeScreen::itemTouched() {
    if (isCollected()) {
        return;
    }
    Alert::show(_("As you use this reward, all missions will be reset. You may play again and win a new reward (max. 3 "
                  "rewards per player)."),
                _("Warning!"),
                {AlertButtonDescriptor(Utf8::toUpperCase(_("Cancel"))),
                 AlertButtonDescriptor(Utf8::toUpperCase(_("Confirm")), guard([this] { alert_confirmHandler(); }))});
}

void PrizeScreen::alert_confirmHandler() {
    // The warning may be answered when the screen is no longer active; the confirmation then has
    // no effect, and no prize is used.
    if (isActive()) {
        // The screen leaves by itself in a second. Leaving sooner would show missions that are about to be reset.
        _backButton->setVisible(false);
        collectItem();
    }
}

} // namespace qm
