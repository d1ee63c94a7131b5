/*
 * Ties the compass game's tuning values to one stored record. The fields start with their defaults
 * from the class, and the constructor may then replace them with saved ones.
 */
#include "model/settings/CompassGameSettingsVO.h"

#include "base/DebugSettings.h"
#include "services/storage/SecureLocalStorageService.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* RECORD_NAME = "CompassGameSettings";

} // namespace

// The strings are the keys of the stored record, so renaming one loses touch with a value saved
// under the old key. A new field has to be registered here to be saved, and before `load()` to be
// read back.
CompassGameSettingsVO::CompassGameSettingsVO(SecureLocalStorageService& storage) : _storage(storage) {
    addSharedProperty("angleTile", &CompassGameSettingsVO::angleTile);
    addSharedProperty("finishDistance", &CompassGameSettingsVO::finishDistance);
    addSharedProperty("defaultMapDataScale", &CompassGameSettingsVO::defaultMapDataScale);
    addSharedProperty("geoLocationService", &CompassGameSettingsVO::geoLocationService);
    addSharedProperty("geoLocationChangeDuration", &CompassGameSettingsVO::geoLocationChangeDuration);
    addSharedProperty("pathLostDistance", &CompassGameSettingsVO::pathLostDistance);
    addSharedProperty("greenTileLostDistance", &CompassGameSettingsVO::greenTileLostDistance);
    addSharedProperty("badGPSAccuracy", &CompassGameSettingsVO::badGPSAccuracy);
    addSharedProperty("badCompassAccuracy", &CompassGameSettingsVO::badCompassAccuracy);
    addSharedProperty("restrictCompass", &CompassGameSettingsVO::restrictCompass);
    addSharedProperty("checkPointMinDistance", &CompassGameSettingsVO::checkPointMinDistance);
    addSharedProperty("checkPointMaxDistance", &CompassGameSettingsVO::checkPointMaxDistance);
    addSharedProperty("lockMissions", &CompassGameSettingsVO::lockMissions);
    addSharedProperty("tilesToFinishWithGoodGPSMin", &CompassGameSettingsVO::tilesToFinishWithGoodGPSMin);
    addSharedProperty("tilesToFinishWithGoodGPSMax", &CompassGameSettingsVO::tilesToFinishWithGoodGPSMax);
    addSharedProperty("tilesToFinishWithBadGPSMin", &CompassGameSettingsVO::tilesToFinishWithBadGPSMin);
    addSharedProperty("tilesToFinishWithBadGPSMax", &CompassGameSettingsVO::tilesToFinishWithBadGPSMax);
    load();
}

// Writes whether or not debugging is enabled; only reading depends on it.
void CompassGameSettingsVO::save() const {
    _storage.saveObject(RECORD_NAME, toObject());
}

void CompassGameSettingsVO::load() {
    // With debugging off, the defaults stand even if a record exists, so tuning left on a device
    // does not alter the game.
    if (DebugSettings::DEBUG_ENABLED) {
        fromObject(_storage.loadObject(RECORD_NAME));
    }
}

} // namespace qm
