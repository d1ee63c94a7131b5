#pragma once

#include "engine/ui/navigation/Screen.h"

#include <memory>

namespace qm {

class MissionVO;
class Quad;
class ScreenNavigator;
class TopMenu;
class TouchEvent;
struct MissionItemVO;

/// Plays one mission. Under the top menu its own navigator goes from the intro through compass, arrival, catch and
/// comment, and round again until no item is left. Those screens take their mission and item from the model.
class MissionScreen final : public Screen {
public:
    static constexpr std::string_view DATA_FLAG = "data";

    /// Starts the mission with its intro.
    void setData(std::shared_ptr<MissionVO> mission);
    /// Pulls the menu down, fills the item's slot, and then lets the character comment on it.
    void itemCollected(const MissionItemVO& item);

    /// The player wants to leave the mission.
    Signal<> goBackSignal;

private:
    /// Seconds.
    static constexpr double MENU_DURATION = 0.3;

    void initialize() override;
    void draw() override;
    void addSubScreens();

    /// The handler runs when the time is up, even if the player closes the menu meanwhile; at once if it is open.
    void openTopMenu(double seconds = MENU_DURATION, std::function<void()> handler = {});
    void closeTopMenu();
    void moveTopMenu(double seconds);
    double openness() const { return _openness; }
    void setOpenness(double openness);

    void showItemCollectedScreen();
    void touchHandler(const TouchEvent& touch);

    std::shared_ptr<MissionVO> _mission;
    ScreenNavigator* _navigator = nullptr;
    Quad* _overlay = nullptr;
    TopMenu* _topMenu = nullptr;
    /// Where the menu is or is heading, and how far down it has come: from 0 to 1.
    bool _topMenuOpened = false;
    double _openness = 0;
    Subscription _menuTween;
};

} // namespace qm
