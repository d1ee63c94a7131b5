/*
 * Presents the desktop through the interface that the app uses for a phone's system. Device facts
 * and directories are set at construction and handed out by reference, and orientation requests do
 * nothing.
 */
#pragma once

#include "base/lifetime/Owner.h"
#include "device/ISystem.h"

namespace qm {

struct Environment;

/// The desktop in the role of a phone's system.
class DesktopSystem final : public ISystem, public Owner {
public:
    DesktopSystem(const Environment& environment, int maxTextureSize);

    const DeviceInfo& info() const override { return _info; }
    const Directories& directories() const override { return _directories; }
    std::string version() const override { return "desktop 1.0"; }

    void setKeepAwake(bool keepAwake) override;
    // A window never turns.
    void lockOrientation(bool) override {}
    void unlockOrientation() override {}

    void openURL(const std::string& url) override;
    void setClipboardText(const std::string& text) override;
    void requestDocumentsPermission(std::function<void(bool granted)> answer) override;

private:
    // info() returns a reference to this, so that reference must not outlive the object.
    DeviceInfo _info;
    Directories _directories;
};

} // namespace qm
