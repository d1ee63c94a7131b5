/*
 * Connects a stage's controls with its native signals: the validate signal runs the queue, and the
 * back key looks for a single taker. Both the back key and activeScreenIDs() rely on the same walk
 * through the display tree, which lists a screen before those inside it.
 */
#include "engine/ui/core/StageUi.h"

#include "engine/display/Stage2D.h"
#include "engine/ui/navigation/Screen.h"
#include "engine/ui/popups/PopUpManager.h"

namespace qm {
namespace {

/// Outermost first. What lies in a screen that is on its way out does not count.
void collectActiveScreens(const Sprite& holder, std::vector<Screen*>& screens) {
    for (const auto& child : holder.children()) {
        if (auto* screen = dynamic_cast<Screen*>(child.get())) {
            if (!screen->isActive()) {
                // This skips the whole branch, so screens nested in an inactive one are left out
                // as well.
                continue;
            }
            screens.push_back(screen);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            collectActiveScreens(*sprite, screens);
        }
    }
}

} // namespace

StageUi& StageUi::of(Stage& stage) {
    // The stage's own children are the only record of the instance, so a second call finds the
    // first one's.
    for (const auto& child : stage.children()) {
        if (auto* ui = dynamic_cast<StageUi*>(child.get())) {
            return *ui;
        }
    }
    return stage.add<StageUi>();
}

std::vector<std::string> StageUi::activeScreenIDs() const {
    std::vector<Screen*> screens;
    collectActiveScreens(*stage(), screens);
    std::vector<std::string> ids;
    for (const Screen* screen : screens) {
        ids.push_back(screen->screenID());
    }
    return ids;
}

void StageUi::addedToStage() {
    Stage2D& layer = stage()->layer();
    listen(layer.validateSignal, [this] { _validationQueue.run(); });
    listen(layer.nativeStage().backKeySignal, [this] { nativeStage_backKeyHandler(); });
}

void StageUi::nativeStage_backKeyHandler() {
    if (Control* popUp = PopUpManager::frontModalPopUp(*stage())) {
        popUp->dispatchEventWith(PopUpManager::BACK_KEY);
        // The press is used up even if the pop-up does nothing with it; the screens behind never
        // see it.
        return;
    }
    std::vector<Screen*> screens;
    collectActiveScreens(*stage(), screens);
    // Read backwards, the list gives inner screens before the ones that hold them.
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        // A copy, since the handler may replace itself.
        if (const std::function<void()> handler = (*screen)->backButtonHandler()) {
            handler();
            return;
        }
    }
}

} // namespace qm
