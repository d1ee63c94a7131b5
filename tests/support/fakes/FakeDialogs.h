#pragma once

#include "device/IDialogs.h"

#include <stdexcept>
#include <utility>

namespace qm {

/// Native alerts that stay open until a test answers them. Unsupported at first, so that the app's own alert shows.
class FakeDialogs final : public IDialogs {
public:
    struct OpenAlert : NativeAlert {
        std::function<void(int index)> closed;
    };

    bool isSupported() const override { return supported; }
    std::string version() const override { return "fake 1.0"; }

    bool showAlert(const NativeAlert& alert, std::function<void(int index)> closed) override {
        if (supported && canShow) {
            open.push_back({alert, std::move(closed)});
        }
        return supported && canShow;
    }

    /// Closes the newest alert with the option of this index, or with `DISMISSED`.
    void close(int index) {
        const auto closed = std::move(open.at(open.size() - 1).closed);
        open.pop_back();
        closed(index);
    }

    /// Closes the newest alert with the option of this label. Throws when it has none.
    void choose(const std::string& label) {
        const auto& options = open.at(open.size() - 1).options;
        for (std::size_t index = 0; index < options.size(); ++index) {
            if (options[index].label == label) {
                return close(static_cast<int>(index));
            }
        }
        throw std::runtime_error("The alert has no option " + label);
    }

    bool supported = false;
    bool canShow = true;
    /// Oldest first.
    std::vector<OpenAlert> open;
};

} // namespace qm
