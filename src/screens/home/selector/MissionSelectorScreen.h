#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/navigation/Screen.h"

#include <memory>

namespace qm {

class IslandItemRenderer;
class IslandsScrollContainer;
class Label;
class MissionSelectorScreenButton;
class MissionVO;
class ParticleSystem;
class Preloader;
class SafetyWarning1;
class ToggleSoundButton;

/// The islands, one for each mission, with the buttons that start the selected one or its runner game.
///
/// Starting either is a hand-off: the controls go, the island grows into the middle, and the screen asks for the load
/// and shows its progress. There is no way back from that; the screen is made anew for the next visit.
class MissionSelectorScreen final : public Screen {
public:
    using Mission = std::shared_ptr<MissionVO>;

    static constexpr std::string_view STARS_COUNT_FLAG = "starsCount";
    static constexpr std::string_view IS_IN_PARK_FLAG = "isInPark";
    static constexpr std::string_view SELECTED_MISSION_FLAG = "selectedMission";

    void setData(std::vector<Mission> missions);
    const Mission& selectedMission() const { return _selectedMission; }
    /// Turns the carousel to the mission in so many seconds; 0 jumps.
    void setSelectedMission(const Mission& mission, double animationDuration = 0.5);

    bool soundEnabled() const;
    void setSoundEnabled(bool enabled);
    int starsCount() const { return _starsCount; }
    void setStarsCount(int count) { change(_starsCount, count, STARS_COUNT_FLAG); }
    bool isInPark() const { return _isInPark; }
    void setIsInPark(bool isInPark) { change(_isInPark, isInPark, IS_IN_PARK_FLAG); }

    /// Fades the newest star in under a shower of sparks. The handler runs when it is fully there.
    void showLastStarAppearanceAnimation(double animationDuration = 1, std::function<void()> completeHandler = {});

    /// How far the load of a hand-off has come, from 0 to 1. At 1 a mission's second notice shows.
    void setProgress(double progress);

    Signal<bool> soundEnabledChangedSignal;
    Signal<> showTutorialSignal;
    /// A hand-off has played its animation, and waits for the load.
    Signal<const Mission&> loadCatchItemGameSignal;
    Signal<const Mission&> loadRunnerGameSignal;
    /// The player has confirmed the second notice.
    Signal<> showMissionSignal;

private:
    void initialize() override;
    void addButtonsRow();
    void addTopControls();
    Owned<Control> createIsland(const Mission& mission);

    void draw() override;
    void arranged() override;
    void showStars();
    void showSelectedMission();
    DisplayObject* lastStar() const;
    void moveBurstToLastStar();

    bool isMissionAvailable(const MissionVO& mission) const;
    bool isRunnerGameAvailable(const MissionVO& mission) const;
    void updateLock(IslandItemRenderer& island) const;
    void start();
    void play();

    // The hand-offs, which are in MissionSelectorHandOff.cpp.
    void loadMission(const Mission& mission);
    void loadGame(const Mission& mission);
    std::vector<Control*> browsingControls() const;
    IslandItemRenderer& growIsland(const Mission& mission);
    void showSecondNotice();

    std::vector<Mission> _missions;
    Mission _selectedMission;
    int _starsCount = 0;
    bool _isInPark = false;

    IslandsScrollContainer* _carousel = nullptr;
    Label* _missionName = nullptr;
    LayoutGroup* _buttonsRow = nullptr;
    MissionSelectorScreenButton* _startButton = nullptr;
    MissionSelectorScreenButton* _playButton = nullptr;
    /// What the row holds only for a mission that has a runner game.
    std::vector<Control*> _runnerGameControls;
    Control* _menuButton = nullptr;
    ToggleSoundButton* _soundButton = nullptr;
    LayoutGroup* _starsRow = nullptr;
    Control* _logo = nullptr;

    Weak<ParticleSystem> _burst;
    Subscription _starRevealed;
    Preloader* _preloader = nullptr;
    SafetyWarning1* _firstNotice = nullptr;
};

} // namespace qm
