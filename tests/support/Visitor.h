#pragma once

#include "model/missions/MissionId.h"
#include "support/TestPhone.h"

#include <random>

namespace qm {

/// Somebody who plays the missions knowing only what the screen shows. They walk where the compass points, at walking
/// pace, with a phone that sways and a GPS that errs, and look for items where the hints tell them to.
///
/// Like the phone, the visitor throws when something takes far longer than it should.
class Visitor {
public:
    /// Stands on a road of the park, before or after the launch. The same seed of the phone gives the same walk.
    explicit Visitor(TestPhone& phone);

    // From the mission selector.

    /// Opens the tutorial, and comes back.
    void discoverTutorial();
    /// Finds the mission's island, starts it and accepts the safety notice. Ends on the first page of the story.
    void startMission(MissionId mission);
    /// The whole mission, up to whatever follows its last page.
    void playMission(MissionId mission);
    /// Opens the award in the menu, and catches the cup. Ends on the mission selector.
    void takePrize();

    // Within a mission.

    /// Turns the character's pages until another screen comes.
    void readStory();
    /// Walks until the compass gives way to another screen.
    void followCompass();
    /// A quarter of a second of that: a glance at the compass, a turn and a step.
    void takeStep();
    /// Turns the phone until the item shows, and taps it. Ends as the item begins to fade.
    void catchItem();
    /// From the compass to the character's comment on the caught item.
    void collectItem();

    /// Where the visitor really is.
    GeoPosition position() const { return _position; }
    /// Puts the visitor somewhere else at once.
    void moveTo(GeoPosition position);
    double metresWalked() const { return _metresWalked; }
    /// Where the compass on the screen points, in degrees clockwise from the phone's top edge. None without a compass.
    std::optional<double> readCompass();

    /// The metres of error that the fixes own up to. Their real error is about two thirds of that.
    double accuracy = 6;

private:
    void chooseIsland(MissionId mission);
    void followHints(const Sight& sight);
    void reachFor(const Sight& sight);
    /// Turns the phone a little, toward a direction on the screen in radians clockwise from up.
    void sweep(double direction);
    void updateFix();
    double noise(double deviation) { return deviation * _normal(_random); }

    TestPhone& _phone;
    std::mt19937_64 _random;
    std::normal_distribution<> _normal;

    GeoPosition _position;
    double _metresWalked = 0;
    /// Degrees: where the visitor faces, clockwise from north, and how far they look up.
    double _facing = 0;
    double _pitch = 0;
    /// The slow part of the GPS's error, eastward and northward, in units of its deviation.
    Point _drift;
};

} // namespace qm
