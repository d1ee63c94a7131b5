#pragma once

#include "app/App.h"
#include "base/loop/SystemClock.h"
#include "hosts/common/AbsentDevices.h"
#include "hosts/common/EncryptedStore.h"
#include "hosts/common/OpenAlSpeaker.h"
#include "hosts/desktop/DesktopSystem.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/phone/CurlHttpClient.h"
#include "hosts/desktop/phone/FileSocialNetwork.h"
#include "hosts/desktop/phone/ParkSatelliteMap.h"
#include "hosts/desktop/phone/SimulatedVisitor.h"

namespace qm {

/// A simulated phone in a window, with the app running on it.
class DesktopPhone {
public:
    explicit DesktopPhone(const Environment& environment);

    /// Returns when the window is closed.
    void run();

private:
    Device device();

    Window _window;
    PackagedPark _park;

    DesktopSystem _system;
    SimulatedVisitor _visitor;
    NoCamera _camera;
    NoVibrator _vibrator;
    NoDialogs _dialogs;
    FileSocialNetwork _socialNetwork;
    ParkSatelliteMap _satelliteMap;
    CurlHttpClient _http;
    EncryptedStore _store;
    OpenAlSpeaker _speaker;

    SystemClock _clock;
    App _app;
};

} // namespace qm
