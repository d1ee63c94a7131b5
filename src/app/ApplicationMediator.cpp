/*
 * Turns navigation events from the bus into calls on the view's navigator, and follows the stage
 * into the background and back. Deactivation only sets a flag; the next activation reads and
 * clears it, and asks for a redraw only if it was set. The quality is reset at the start and on
 * every activation.
 */
#include "app/ApplicationMediator.h"

#include "base/log/Log.h"
#include "engine/display/NativeStage.h"
#include "services/Globals.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

namespace {

// A stage already at MEDIUM goes through LOW first, so that setting MEDIUM is a real change; from
// another value the last call is change enough.
void resetStageQuality() {
    NativeStage& stage = Globals::stage();
    if (stage.quality() == StageQuality::MEDIUM) {
        stage.setQuality(StageQuality::LOW);
    }
    stage.setQuality(StageQuality::MEDIUM);
}

} // namespace

void ApplicationMediator::initialize() {
    listen<NavigationEvent>(bus(), NavigationEvent::PUSH_SCREEN, [this](const NavigationEvent& event) {
        view().navigator().pushScreen(event.screenName->value());
    });
    listen<NavigationEvent>(bus(), NavigationEvent::REPLACE_SCREEN, [this](const NavigationEvent& event) {
        view().navigator().replaceScreen(event.screenName->value());
    });
    listen<NavigationEvent>(bus(), NavigationEvent::GO_BACK, [this] { view().navigator().popScreen(); });

    listen(Globals::stage().activateSignal, [this] { stage_activateHandler(); });
    listen(Globals::stage().deactivateSignal, [this] { stage_deactivateHandler(); });
    resetStageQuality();
}

void ApplicationMediator::stage_activateHandler() {
    echo("_deactivated: " + toText(_deactivated));
    if (std::exchange(_deactivated, false)) {
        // A phone may hand back a black surface.
        Globals::stage().requireRedraw();
    }
    resetStageQuality();
}

void ApplicationMediator::stage_deactivateHandler() {
    echo();
    _deactivated = true;
}

} // namespace qm
