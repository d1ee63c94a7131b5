/*
 * Describes the browser as a phone to the app, and passes system requests such as vibration on to
 * the page. The description is put together once at construction; only the screen's size and
 * density are taken again later, through measure.
 */
#include "hosts/web/WebSystem.h"

#include "base/loop/RunLoop.h"
#include "hosts/common/Language.h"
#include "hosts/common/Secrets.h"
#include "hosts/web/WebScreen.h"

namespace qm {

namespace {

constexpr int VIBRATION_MILLISECONDS = 400;

// Judges the platform by the user agent. A "Macintosh" with 5 touch points counts as iOS; one with
// 0 falls through to the default description, as does any other unknown browser.
DeviceInfo describe(const JsValue& browser) {
    const auto identity = browser["userAgent"].as<std::string>();
    const auto mentions = [&](const char* word) { return identity.find(word) != identity.npos; };
    if (mentions("Android")) {
        return {.platform = Platform::ANDROID, .os = "Android", .manufacturer = "Android"};
    }
    // An iPad calls itself a Macintosh, but no Macintosh has a touch screen.
    if (mentions("iPhone") || mentions("iPad") || (mentions("Macintosh") && browser["maxTouchPoints"].as<int>() > 1)) {
        return {.platform = Platform::IOS, .os = "iOS", .manufacturer = "iOS"};
    }
    return {};
}

} // namespace

WebSystem::WebSystem(Page& page, const WebScreen& screen) : _page(page) {
    // Comes before Secrets::vendorId, which is given this same folder.
    page.call("files", "keepFolder", _directories.storage.string());
    const auto browser = page.call<JsValue>("system", "browser");
    _info = describe(browser);
    // describe returns a whole new DeviceInfo, so the remaining fields are filled in after it.
    _info.language = languageOfLocale(browser["language"].as<std::string>());
    _info.vendorId = Secrets::vendorId(_directories.storage);
    _info.maxTextureSize = screen.maxTextureSize();
    measure(screen);
}

void WebSystem::measure(const WebScreen& screen) {
    _info.screenWidth = screen.width();
    _info.screenHeight = screen.height();
    _info.screenDensity = screen.density();
}

void WebSystem::requestDocumentsPermission(std::function<void(bool granted)> answer) {
    // The refusal goes through the run loop rather than straight back from inside this call.
    RunLoop::current().post(*this, [answer] { answer(false); });
}

void WebSystem::vibrateDevice() {
    _page.call("system", "vibrate", VIBRATION_MILLISECONDS);
}

} // namespace qm
