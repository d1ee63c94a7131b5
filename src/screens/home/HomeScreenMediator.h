#pragma once

#include "base/context/Mediator.h"
#include "screens/home/HomeScreen.h"

namespace qm {

/// The home screen is only a frame: each screen inside it has a mediator of its own.
class HomeScreenMediator final : public Mediator<HomeScreen> {};

} // namespace qm
