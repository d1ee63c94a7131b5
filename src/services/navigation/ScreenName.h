#pragma once

#include "services/navigation/ScreenNameBase.h"

namespace qm {

/// The screens of the root navigator.
class ScreenName final : public ScreenNameBase {
public:
    static const ScreenName LOADER, HOME, MISSION, SETTINGS, ALL_MISSIONS_COMPLETE, PRIZE, PRIZE_CHARACTER, DEBUG,
        RUNNER_GAME;

private:
    using ScreenNameBase::ScreenNameBase;
};

inline constexpr ScreenName ScreenName::LOADER{"loader"};
inline constexpr ScreenName ScreenName::HOME{"homeScreen"};
inline constexpr ScreenName ScreenName::MISSION{"mission"};
inline constexpr ScreenName ScreenName::SETTINGS{"settingsScreen"};
inline constexpr ScreenName ScreenName::ALL_MISSIONS_COMPLETE{"allMissionsComplete"};
inline constexpr ScreenName ScreenName::PRIZE{"prize"};
inline constexpr ScreenName ScreenName::PRIZE_CHARACTER{"prizeCharacter"};
inline constexpr ScreenName ScreenName::DEBUG{"debug"};
inline constexpr ScreenName ScreenName::RUNNER_GAME{"runnerGame"};

} // namespace qm
