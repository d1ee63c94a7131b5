#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/navigation/Screen.h"
#include "model/missions/MissionId.h"
#include "screens/mission/compass/guidance/PathProgress.h"

namespace qm {

class BottomBar;
class CompassBase;
class CompassGameSettingsVO;

/// Shows the way with the mission's own compass, and says in a bar below it how the walk is going. The phone vibrates
/// each time the player gets a message nearer.
class CompassScreen final : public Screen {
public:
    static constexpr std::string_view MISSION_FLAG = "mission";
    static constexpr std::string_view COMPASS_ANGLE_FLAG = "compassAngle";
    static constexpr std::string_view SETTINGS_FLAG = "settings";
    static constexpr std::string_view USER_MESSAGE_FLAG = "userMessage";

    /// Chooses the compass. Only the six themed missions have one.
    void setMission(MissionId mission) { change(_mission, mission, MISSION_FLAG); }
    /// The record must outlive the screen.
    void setSettings(const CompassGameSettingsVO& settings) { change(_settings, &settings, SETTINGS_FLAG); }
    /// Radians, clockwise from straight up.
    void setCompassRotation(double rotation) { change(_compassRotation, rotation, COMPASS_ANGLE_FLAG); }

    /// A poor fix is told first, then a player off the road, and otherwise how many points of the route are left.
    void setLowGPSAccuracy(bool low);
    void setWrongDirection(bool wrong);
    void setTilesToFinish(int tiles);

    /// Covers the compass and hides the message. Does nothing while an indicator is shown.
    void showBusyIndicator(const std::string& label = {});
    void hideBusyIndicator();

    /// A tester skips the walk.
    Signal<> winSignal;
    /// A tester switches the debug layer on or off.
    Signal<bool> debugModeChangedSignal;

private:
    void initialize() override;
    void draw() override;
    void addDebugButtons();
    void createSkin();
    void commitUserMessage();
    void showMessage(const std::string& text, Color iconColor, std::string_view icon);

    MissionId _mission = MissionId::UNDEFINED;
    const CompassGameSettingsVO* _settings = nullptr;
    double _compassRotation = NOT_A_NUMBER;
    bool _lowGPSAccuracy = false;
    bool _wrongDirection = false;
    int _tilesToFinish = 0;

    /// Milliseconds since the app started.
    double _startTime = 0;
    PathProgress _pathProgress;

    CompassBase* _compass = nullptr;
    BottomBar* _bottomBar = nullptr;
    Weak<DisplayObject> _busyIndicator;
};

} // namespace qm
