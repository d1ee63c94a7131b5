/*
 * Shows a log as plain text in small type, under a header with Copy, Clear and Close. Setting the
 * log marks it as changed, and draw() then hands it to the text view. Clear only dispatches an
 * event, so emptying the log is up to the listener.
 */
#include "screens/debug/logs/DebugScreen.h"

#include "device/ISystem.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/ScrollText.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"
#include "widgets/Colors.h"

namespace qm {
namespace {

constexpr double FONT_SIZE = 11;
constexpr double MARGIN = 10;

TextFormat logFormat() {
    TextFormat format = StockTheme::bodyFormat();
    format.size = FONT_SIZE;
    return format;
}

} // namespace

DebugScreen::DebugScreen()
    : ToolScreen({}, Colors::BLACK), _text(place<ScrollText>(belowHeader(), logFormat(), ScrollText::Markup::PLAIN)) {
    _text.setPadding(Padding::all(MARGIN));

    // Wherever the finger lifts, and at that very moment: a system lends its clipboard only to a user's gesture.
    listen<TouchEvent>(header().addButton(Header::Side::LEFT, _("Copy")), TouchEvent::TOUCH,
                       [this](const TouchEvent& touch) {
                           if (touch.phase == TouchPhase::ENDED) {
                               Globals::device().system.setClipboardText(log());
                           }
                       });
    addHeaderButton(Header::Side::LEFT, _("Clear"), [this] { dispatchEventWith(EVENT_CLEAR_LOG); });
    addHeaderButton(Header::Side::RIGHT, _("Close"), [this] { goBack(); });
}

void DebugScreen::draw() {
    // Redraws for other reasons skip the text, which may be long and has not changed.
    if (isInvalid(LOG_FLAG)) {
        _text.setText(_log);
    }
}

} // namespace qm
