#pragma once

#include "device/ISystem.h"
#include "device/IVibrator.h"
#include "hosts/web/Page.h"

namespace qm {

class WebScreen;

/// The browser in the role of a phone's system. Its storage directory is kept by the browser from one visit to the
/// next.
class WebSystem final : public ISystem, public IVibrator, public Owner {
public:
    WebSystem(Page& page, const WebScreen& screen);

    const DeviceInfo& info() const override { return _info; }
    const Directories& directories() const override { return _directories; }
    std::string version() const override { return "browser 1.0"; }
    /// Takes the screen's present size into the description.
    void measure(const WebScreen& screen);

    void setKeepAwake(bool keepAwake) override { _page.call("system", "setKeepAwake", keepAwake); }
    // The page holds the app upright at all times.
    void lockOrientation(bool) override {}
    void unlockOrientation() override {}

    void openURL(const std::string& url) override { _page.call("system", "openURL", url); }
    void setClipboardText(const std::string& text) override { _page.call("system", "setClipboardText", text); }
    /// A page has no documents folder, so the answer is no.
    void requestDocumentsPermission(std::function<void(bool granted)> answer) override;

    bool isSupported() const override { return _page.call<bool>("system", "canVibrate"); }
    void vibrateDevice() override;

private:
    Page& _page;
    Directories _directories{"/app", "/storage", "/documents"};
    DeviceInfo _info;
};

} // namespace qm
