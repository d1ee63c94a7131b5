/*
 * Offers each message box to the device's dialogs first, and builds a StockAlert from the same
 * buttons when showAlert() returns false. show() numbers and logs the buttons before either path
 * starts. The native path gets its answer as a button index, under the guard of a file-level owner
 * that reset() drops.
 */
#include "services/alerts/Alert.h"

#include "base/log/Log.h"
#include "device/IDialogs.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/popups/StockAlert.h"
#include "services/Globals.h"

namespace qm::Alert {

namespace {

using Buttons = std::vector<AlertButtonDescriptor>;

int lastId = 0;
/// The device may answer an alert after the app has ended; the answers belong to this.
std::optional<Owner> nativeAlerts;

bool showNative(const std::string& message, const std::string& title, const Buttons& buttons) {
    // The number is used up even if the device declines the alert and the stock one is shown.
    NativeAlert alert{.id = ++lastId, .title = title, .message = message, .options = {}};
    for (const AlertButtonDescriptor& button : buttons) {
        alert.options.push_back({button.label, button.style.value()});
    }
    if (!nativeAlerts) {
        nativeAlerts.emplace();
    }
    // The handler takes its own copy of the buttons, because the answer may come after show() has
    // returned and its list is gone.
    const auto closed = [buttons](int index) {
        // With two buttons, an index of -1 or 2 runs nothing. An empty handler is skipped too, as
        // calling it would throw.
        if (index >= 0 && index < std::ssize(buttons) && buttons[index].triggered) {
            buttons[index].triggered();
        }
    };
    return Globals::device().dialogs.showAlert(alert, nativeAlerts->guard(closed));
}

void showStock(const std::string& message, const std::string& title, const Buttons& buttons) {
    std::vector<StockAlert::Choice> choices;
    for (const AlertButtonDescriptor& button : buttons) {
        // The stock alert is told only whether a button is CANCEL; the other styles look alike to
        // it.
        choices.push_back({button.label, button.triggered, button.style == AlertButtonStyle::CANCEL});
    }
    StockAlert::show(Globals::stage2D().stage(), message, title, std::move(choices));
}

} // namespace

void show(const std::string& message, const std::string& title, Buttons buttons) {
    std::string buttonList;
    // The loop takes references, so the indices 0, 1, 2 are written into the list that is then
    // handed on.
    for (int index = 0; AlertButtonDescriptor & button : buttons) {
        buttonList += (index > 0 ? "," : "") + button.toString();
        button.index = index++;
    }
    log("Alert.show", message, title, buttonList);
    if (!showNative(message, title, buttons)) {
        showStock(message, title, buttons);
    }
}

void reset() {
    lastId = 0;
    nativeAlerts.reset();
}

} // namespace qm::Alert
