#pragma once

#include "base/files/Directories.h"

#include <functional>
#include <string>

namespace qm {

enum class Platform { IOS, ANDROID, OTHER };

/// What a device says about itself. A text that it does not know is empty.
struct DeviceInfo {
    Platform platform = Platform::OTHER;
    std::string os = {};
    std::string manufacturer = {};
    std::string model = {};
    /// A two-letter code, such as "fr".
    std::string language = "en";
    /// Names this device to the app's maker, and to nobody else.
    std::string vendorId = {};

    /// Pixels, with the phone upright.
    int screenWidth = 0;
    int screenHeight = 0;
    /// Pixels an inch.
    double screenDensity = 0;
    /// The longest side, in pixels, of a texture that the GPU takes.
    int maxTextureSize = 0;
};

/// The device as a whole, and the small favours that its system does for an app.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual const Directories& directories() const = 0;
    /// Which make of it this is, and its revision, for the log; the system's own version is in `info().os`.
    virtual std::string version() const = 0;

    /// Keeps the screen from dimming and locking.
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Keeps the app from turning with the phone; with `upright` it first turns it upright.
    virtual void lockOrientation(bool upright) = 0;
    virtual void unlockOrientation() = 0;

    virtual void openURL(const std::string& url) = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    /// Asks whether the app may write into the user's documents.
    virtual void requestDocumentsPermission(std::function<void(bool granted)> answer) = 0;
};

} // namespace qm
