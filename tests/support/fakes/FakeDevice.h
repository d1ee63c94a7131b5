#pragma once

#include "device/Device.h"
#include "hosts/common/RelayedSensor.h"
#include "support/fakes/FakeCamera.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeHttpClient.h"
#include "support/fakes/FakeKeyValueStore.h"
#include "support/fakes/FakeLocationSensor.h"
#include "support/fakes/FakeSatelliteMap.h"
#include "support/fakes/FakeSocialNetwork.h"
#include "support/fakes/FakeSpeaker.h"
#include "support/fakes/FakeSystem.h"
#include "support/fakes/FakeVibrator.h"

namespace qm {

/// One fake of each device interface. Each also serves alone; those that answer later need a run loop (`TestLoop`).
/// Their public fields come in two groups: what a test may set, then what the app has done.
struct FakeDevice {
    /// The network and the store may be real ones instead.
    Device interfaces(IHttpClient* realHttp = nullptr, IKeyValueStore* realStore = nullptr) {
        IHttpClient& network = realHttp ? *realHttp : http;
        IKeyValueStore& items = realStore ? *realStore : store;
        return {system,  location,      heading,      motion,  camera, vibrator,
                dialogs, socialNetwork, satelliteMap, network, items,  speaker};
    }

    FakeSystem system;
    FakeLocationSensor location;
    RelayedHeadingSensor heading;
    RelayedMotionSensor motion;
    FakeCamera camera;
    FakeVibrator vibrator;
    FakeDialogs dialogs;
    FakeSocialNetwork socialNetwork;
    FakeSatelliteMap satelliteMap;
    FakeHttpClient http;
    FakeKeyValueStore store;
    FakeSpeaker speaker;
};

} // namespace qm
