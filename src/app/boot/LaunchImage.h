#pragma once

#include "device/ISystem.h"
#include "engine/display/Image.h"

namespace qm {

class NativeStage;

/// The picture that iOS showed while it launched the app, shown on so that nothing flickers before the app has a view
/// of its own. While it exists, the app does not turn with the phone.
class LaunchImage final : public Image {
public:
    struct Choice {
        std::string_view file;
        bool forcesPortrait;
    };

    /// None on other systems and for unknown screens.
    static std::optional<Choice> choose(const DeviceInfo& device, bool portrait);
    /// Puts it on the stage. Null when the device has none, or the app was shipped without that file.
    static LaunchImage* show(NativeStage& stage, ISystem& system);

    LaunchImage(Texture texture, ISystem& system, bool forcesPortrait);

private:
    void destroy() override { _system.unlockOrientation(); }

    ISystem& _system;
};

} // namespace qm
