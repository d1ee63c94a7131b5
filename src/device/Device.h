#pragma once

namespace qm {

class ICamera;
class IDialogs;
class IHeadingSensor;
class IHttpClient;
class IKeyValueStore;
class ILocationSensor;
class IMotionSensor;
class ISatelliteMap;
class ISocialNetwork;
class ISpeaker;
class ISystem;
class IVibrator;

/// All that the app knows of the phone it runs on. A host makes each interface real and keeps it alive longer than the
/// app; the wiring offers each to constructors by its type. Signals and callbacks arrive on the app's thread, between
/// frames, and never inside the call that asked for them.
struct Device {
    ISystem& system;
    ILocationSensor& location;
    IHeadingSensor& heading;
    IMotionSensor& motion;
    ICamera& camera;
    IVibrator& vibrator;
    IDialogs& dialogs;
    ISocialNetwork& socialNetwork;
    ISatelliteMap& satelliteMap;
    IHttpClient& http;
    IKeyValueStore& store;
    ISpeaker& speaker;
};

} // namespace qm
