/*
 * Gives debug screens a header over a one-colour background, and wires up their buttons.
 */
#include "screens/debug/ToolScreen.h"

#include "device/ISystem.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Button.h"
#include "services/Globals.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

ToolScreen::ToolScreen(const std::string& title, Color background)
    : _header(place<Header>({.top = 0, .right = 0, .left = 0}, title)) {
    setBackgroundSkin(makeOwned<Quad>(1, 1, background));
}

// Only announces the wish; a listener has to change the screen.
void ToolScreen::goBack() {
    dispatchEventWith(NavigationEvent::GO_BACK);
}

void ToolScreen::addHeaderButton(Header::Side side, const std::string& label, std::function<void()> triggered) {
    listen(_header.addButton(side, label), Event::TRIGGERED, std::move(triggered));
}

void ToolScreen::restoreOrientation() {
    ISystem& system = Globals::device().system;
    // The lock is released at once, so that it does not stay in force after the call.
    system.lockOrientation(true);
    system.unlockOrientation();
}

} // namespace qm
