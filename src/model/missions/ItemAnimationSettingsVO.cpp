/*
 * Binds each animation setting to a record key of the same name, through which the base class
 * reads it.
 */
#include "model/missions/ItemAnimationSettingsVO.h"

namespace qm {

ItemAnimationSettingsVO::ItemAnimationSettingsVO() {
    addSharedProperty("lon", &ItemAnimationSettingsVO::lon);
    addSharedProperty("lat", &ItemAnimationSettingsVO::lat);
    addSharedProperty("sphereRadius", &ItemAnimationSettingsVO::sphereRadius);
    addSharedProperty("rotationSpeed", &ItemAnimationSettingsVO::rotationSpeed);
    addSharedProperty("scaleAnimationDurationMin", &ItemAnimationSettingsVO::scaleAnimationDurationMin);
    addSharedProperty("scaleAnimationDurationMax", &ItemAnimationSettingsVO::scaleAnimationDurationMax);
    addSharedProperty("scaleMin", &ItemAnimationSettingsVO::scaleMin);
    addSharedProperty("scaleMax", &ItemAnimationSettingsVO::scaleMax);
    addSharedProperty("speedLon", &ItemAnimationSettingsVO::speedLon);
    addSharedProperty("speedLat", &ItemAnimationSettingsVO::speedLat);
}

// Runs the default constructor first, since the properties must be bound before `fromObject()` can
// fill them.
ItemAnimationSettingsVO::ItemAnimationSettingsVO(const Value& source) : ItemAnimationSettingsVO() {
    fromObject(source);
}

} // namespace qm
