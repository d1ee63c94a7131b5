#pragma once

#include "engine/ui/navigation/ScreenTransition.h"
#include "widgets/Colors.h"

/// The changes of screen that the screens share.
namespace qm::Transitions {

constexpr ScreenTransition FADE_THROUGH_BLACK = ScreenTransition::fadeThroughColor(Colors::BLACK, 2.5);

} // namespace qm::Transitions
