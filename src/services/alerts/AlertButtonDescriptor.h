#pragma once

#include "services/alerts/AlertButtonStyle.h"

#include <functional>
#include <string>

namespace qm {

/// One button of an `Alert`. An alert may outlive the screen that shows it, so a handler that touches the screen or its
/// mediator goes through that owner's `guard()`.
struct AlertButtonDescriptor {
    using Handler = std::function<void()>;

    explicit AlertButtonDescriptor(std::string label, Handler triggered = {},
                                   AlertButtonStyle style = AlertButtonStyle::DEFAULT);

    // The usual buttons, in the player's language.
    static AlertButtonDescriptor cancel(Handler triggered = {});
    static AlertButtonDescriptor ok(Handler triggered = {});
    /// As `ok()`, in capitals.
    static AlertButtonDescriptor OK(Handler triggered = {});
    static AlertButtonDescriptor yes(Handler triggered = {});
    static AlertButtonDescriptor no(Handler triggered = {});

    AlertButtonDescriptor& setTriggered(Handler handler);
    std::string toString() const;

    std::string label;
    /// Called when the button is tapped; may be empty.
    Handler triggered;
    AlertButtonStyle style;
    /// The button's place in its alert, which the alert fills in.
    int index = 0;
};

} // namespace qm
