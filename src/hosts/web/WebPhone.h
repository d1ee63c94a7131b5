#pragma once

#include "app/App.h"
#include "base/loop/SystemClock.h"
#include "hosts/common/AbsentDevices.h"
#include "hosts/common/EncryptedStore.h"
#include "hosts/common/FrameDriver.h"
#include "hosts/common/OpenAlSpeaker.h"
#include "hosts/web/WebCamera.h"
#include "hosts/web/WebHttpClient.h"
#include "hosts/web/WebLocationSensor.h"
#include "hosts/web/WebOrientation.h"
#include "hosts/web/WebScreen.h"
#include "hosts/web/WebSocialNetwork.h"
#include "hosts/web/WebSystem.h"

namespace qm {

/// A real phone, as its browser shows it to a page. It has the page download the content, and then runs the app.
class WebPhone final : public Owner {
public:
    explicit WebPhone(JsValue pageParts);

    Page& page() { return _page; }
    /// Null until the content has arrived.
    App* app() { return _app ? &*_app : nullptr; }

private:
    void launch();
    void page_refreshHandler();

    Page _page;
    WebScreen _screen{_page};

    WebSystem _system{_page, _screen};
    WebLocationSensor _location{_page};
    WebOrientation _orientation{_page};
    WebCamera _camera{_page};
    NoDialogs _dialogs;
    WebSocialNetwork _socialNetwork{_page};
    NoSatelliteMap _satelliteMap;
    WebHttpClient _http{_page};
    EncryptedStore _store{_system.directories().storage};
    OpenAlSpeaker _speaker;

    SystemClock _clock;
    std::optional<App> _app;
    std::optional<FrameDriver> _frames;
};

} // namespace qm
