#pragma once

#include "services/alerts/AlertButtonDescriptor.h"

#include <vector>

/// Every message box of the app: the device's own where it has one, and the stock alert elsewhere.
namespace qm::Alert {

/// Shows the alert at once, above any that is open. An empty title or message is left out. It closes on any button,
/// whose handler then runs; that is never before this call has returned.
void show(const std::string& message = {}, const std::string& title = {},
          std::vector<AlertButtonDescriptor> buttons = {});

/// Numbers the alerts from 1 again and silences those that are open, when the app ends.
void reset();

} // namespace qm::Alert
