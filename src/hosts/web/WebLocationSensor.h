#pragma once

#include "device/ILocationSensor.h"
#include "hosts/web/Page.h"

namespace qm {

/// The browser's geolocation. A page cannot tell location that is switched off from a permission that is refused, so
/// a refusal counts as both.
class WebLocationSensor final : public ILocationSensor, public Owner {
public:
    explicit WebLocationSensor(Page& page);

    bool isSupported() const override { return _page.call<bool>("geolocation", "isSupported"); }
    bool isMuted() const override { return _permission == Permission::DENIED; }

    Permission permission() const override { return _permission; }
    void requestPermission() override { _page.call("geolocation", "requestPermission"); }

    /// The browser sets the pace itself: about one fix a second while the visitor moves.
    void start(double interval) override;
    void stop() override;

private:
    void setPermission(Permission permission);
    void page_fixHandler(const JsValue& position);

    Page& _page;
    Permission _permission = Permission::UNKNOWN;
    bool _running = false;
};

} // namespace qm
