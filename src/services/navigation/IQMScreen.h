#pragma once

#include <functional>

namespace qm {

/// A screen that offers its own back action to the screen around it.
class IQMScreen {
public:
    virtual ~IQMScreen() = default;

    /// Empty while the screen has no back action.
    virtual std::function<void()> onBackButtonTriggered() = 0;
};

} // namespace qm
