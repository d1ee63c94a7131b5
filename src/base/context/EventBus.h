#pragma once

#include "base/events/EventDispatcher.h"

namespace qm {

/// Where the models, commands and mediators of one context tell each other what has happened.
class EventBus final : public EventDispatcher {};

} // namespace qm
