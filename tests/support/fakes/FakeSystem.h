/*
 * Describes a phone to the app and notes what the app asks of the system. Storage and documents
 * lie in a temporary directory that belongs to this object, while the content comes from the build
 * folder. Requests take effect at once on the public fields, except that the documents permission
 * is answered through the run loop.
 */
#pragma once

#include "base/loop/RunLoop.h"
#include "device/ISystem.h"
#include "support/TemporaryDirectory.h"

#include <vector>

namespace qm {

/// An English Android phone of 375 by 667 points, with the built content and empty folders of its own.
class FakeSystem final : public ISystem, public Owner {
    // Has to stand before the folders: members are initialised in the order of their declaration,
    // and the folders take their paths from this one.
    TemporaryDirectory _home;

public:
    const DeviceInfo& info() const override { return deviceInfo; }
    const Directories& directories() const override { return folders; }
    std::string version() const override { return "fake 1.0"; }

    void setKeepAwake(bool keep) override { keepAwake = keep; }
    void lockOrientation(bool upright) override {
        // Set for either orientation; only the counter below tells upright locks apart.
        orientationLocked = true;
        turnsUpright += upright ? 1 : 0;
    }
    void unlockOrientation() override { orientationLocked = false; }

    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void requestDocumentsPermission(std::function<void(bool granted)> answer) override {
        RunLoop::current().post(*this, [this, answer] { answer(documentsPermitted); });
    }

    // The screen is given in pixels: 750 by 1334 is two pixels for each of the 375 by 667 points.
    DeviceInfo deviceInfo{.platform = Platform::ANDROID,
                          .os = "Android 14",
                          .manufacturer = "Android",
                          .model = "Test phone",
                          .vendorId = "test-phone",
                          .screenWidth = 750,
                          .screenHeight = 1334,
                          .screenDensity = 326,
                          .maxTextureSize = 4096};
    /// Tests run from the project's root.
    Directories folders{std::filesystem::absolute("build/app"), _home.path() / "storage", _home.path() / "documents"};
    // Read when the posted answer runs, so a test may still change it after the request.
    bool documentsPermitted = true;

    bool keepAwake = false;
    bool orientationLocked = false;
    int turnsUpright = 0;
    std::vector<std::string> openedURLs;
    std::string clipboard;
};

} // namespace qm
