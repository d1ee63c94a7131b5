#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qm {

struct NativeAlert {
    struct Option {
        std::string label;
        /// 0 default, 1 cancel, 2 destructive, 3 positive.
        int style = 0;
    };

    int id = 0;
    std::string title;
    std::string message;
    std::vector<Option> options;
};

/// The system's own message boxes.
class IDialogs {
public:
    /// What `closed` is given when the user dismisses an alert without choosing.
    static constexpr int DISMISSED = -1;

    virtual ~IDialogs() = default;

    virtual bool isSupported() const = 0;
    /// Which make of it this is, and its revision, for the log.
    virtual std::string version() const = 0;
    /// False when the device cannot show it. Otherwise `closed` follows later, with the index of the chosen option.
    virtual bool showAlert(const NativeAlert& alert, std::function<void(int index)> closed) = 0;
};

} // namespace qm
