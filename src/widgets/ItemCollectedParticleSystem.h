#pragma once

#include "engine/display/ParticleSystem.h"

namespace qm {

/// The app's way of celebrating: a burst of golden sparks that turn as they fly. Its owner places it, puts it on the
/// animation clock and starts it for some seconds; it disposes of itself after its "complete".
class ItemCollectedParticleSystem final : public ParticleSystem {
public:
    ItemCollectedParticleSystem();
};

} // namespace qm
