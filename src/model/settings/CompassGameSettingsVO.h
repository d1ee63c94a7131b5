#pragma once

#include "base/value/ValueObject.h"
#include "services/geolocation/GeoLocationService.h"

namespace qm {

class SecureLocalStorageService;

/// The tuning of the compass game. Only a debug build reads back what the tuning screen has saved.
/// Distances are in tiles of the park map.
class CompassGameSettingsVO final : public ValueObject {
public:
    explicit CompassGameSettingsVO(SecureLocalStorageService& storage);

    void save() const;

    /// How many points of the route the arrow looks ahead.
    int angleTile = 30;
    /// The compass is won when no more than this many points of the route are left.
    int finishDistance = 5;
    /// Tiles a pixel, for a new map of the editor.
    double defaultMapDataScale = 0.1;
    /// Takes effect at the next launch.
    std::string geoLocationService{GeoLocationService::RUNTIME};
    /// The seconds over which the position glides to a new fix.
    double geoLocationChangeDuration = 5;
    /// Farther than this from the route, a new one is asked for.
    int pathLostDistance = 5;
    /// Farther than this from any road, the arrow points back to it.
    int greenTileLostDistance = 20;
    /// A fix is poor from this many metres on.
    int badGPSAccuracy = 18;
    /// On iOS, the compass wants calibrating beyond this many degrees.
    int badCompassAccuracy = 25;
    /// Whether the themed compasses keep their arrow within a forward sector.
    bool restrictCompass = false;
    /// How far away the next checkpoint should be.
    double checkPointMinDistance = 100;
    double checkPointMaxDistance = 150;
    /// Whether missions can only be played inside the park.
    bool lockMissions = true;
    /// The compass is also won after walking over a number of tiles, drawn from one of these ranges.
    int tilesToFinishWithGoodGPSMin = 500;
    int tilesToFinishWithGoodGPSMax = 700;
    int tilesToFinishWithBadGPSMin = 300;
    int tilesToFinishWithBadGPSMax = 700;

private:
    void load();

    SecureLocalStorageService& _storage;
};

} // namespace qm
