#pragma once

#include "hosts/common/BrowserOrientation.h"
#include "hosts/web/Page.h"

namespace qm {

/// Takes its events from the page, and has the browser's sensors run only while the app uses one of them.
class WebOrientation final : public BrowserOrientation, public Owner {
public:
    explicit WebOrientation(Page& page);

    /// The host calls it in every frame.
    void update();

private:
    Page& _page;
    bool _listening = false;
};

} // namespace qm
