#pragma once

#include "journeys/abuse/Dice.h"
#include "support/TestPhone.h"

#include <map>

namespace qm {

/// The worst visitor there is, with the worst phone. It does whatever comes to mind and never waits for a screen to
/// settle. So that it gets deep into the app all the same, it mostly taps what it sees, and now and then plays well.
class Monkey {
public:
    /// The monkey roams around a place in the park. On iOS it has no back key.
    Monkey(TestPhone& phone, Dice& dice, GeoPosition haunt) : _phone(phone), _dice(dice), _haunt(haunt) {}

    /// One event is one deed, such as a tap, a drag or a fix, and the frames that pass before the next.
    void play(int events);
    /// Calms down, finds its way to the mission selector, and proves that it answers by opening the menu. Throws when
    /// there is no way.
    void goHome();

    /// How many events each screen has had, by the id of the innermost one.
    const std::map<std::string, int>& eventsByScreen() const { return _eventsByScreen; }

    /// One picture costs as much time as hundreds of events.
    bool takesScreenshots = false;

private:
    struct Deed {
        int weight;
        void (Monkey::*act)();
    };
    static const Deed DEEDS[];

    void look();
    bool isOn(std::string_view screen) const;
    bool hasBackKey() const;
    Point anywhere();
    Point somethingVisible();
    GeoPosition somewhere();
    void pause();

    void tap();
    void tapTwoThings();
    void drag();
    void strayTouch();
    void pressBack();
    void useKeyboard();
    void zoom();
    void leaveForAWhile();
    void relaunch();
    void sendFix();
    void switchLocation();
    void turn();
    void changeWhatTheDeviceAnswers();
    void useTheGpu();

    void playWell();
    void startSomething();
    void reachCheckPoint();
    void chaseItem();
    void runForTheStar();
    bool tapOneOf(std::initializer_list<std::string_view> names);
    bool answerNativeAlert();
    void stepTowardsHome();

    TestPhone& _phone;
    Dice& _dice;
    GeoPosition _haunt;
    Sight _sight;
    /// The end of the last route that the app has asked for, in tiles.
    Point _destination;
    Owner _ears;
    Subscription _routeListener;
    double _yaw = 0;
    double _pitch = 0;
    std::map<std::string, int> _eventsByScreen;
};

} // namespace qm
