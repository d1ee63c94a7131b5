#pragma once

#include "device/IMotionSensor.h"

/// Between the ways of saying how a phone is held. All angles are in degrees.
namespace qm::Orientations {

/// A phone that lay flat and was turned anticlockwise about its z axis, then about its x axis, then about its y axis.
Orientation fromAngles(double aboutZ, double aboutX, double aboutY);

/// An upright phone whose back points `yaw` clockwise from north and `pitch` above the horizon.
Orientation looking(double yaw, double pitch);

/// Where the visitor faces, clockwise from the world's y axis, from 0 up to 360: along the top edge of a flat phone,
/// through the back of an upright one, and without a jump in between.
double headingOf(const Orientation& orientation);

} // namespace qm::Orientations
