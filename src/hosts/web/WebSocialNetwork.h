#pragma once

#include "device/ISocialNetwork.h"
#include "hosts/web/Page.h"

namespace qm {

/// The phone's own share sheet, where the browser lets it take a picture. There are no analytics and no signing in.
class WebSocialNetwork final : public ISocialNetwork, public Owner {
public:
    explicit WebSocialNetwork(Page& page);

    bool isSupported() const override { return _page.call<bool>("system", "canSharePictures"); }
    std::string version() const override { return "share sheet 1.0"; }
    void initialiseApp(const std::string&) override {}

    void setUserId(const std::string&) override {}
    void setUserProperties(const Value&) override {}
    void logEvent(const std::string&, const Value&) override {}

    bool isSignedIn() const override { return false; }
    void signIn(const std::vector<std::string>& permissions) override;
    void signOut() override {}
    bool requestGraph(const std::string&, const std::vector<std::string>&, GraphHandler) override { return false; }

    bool sharePhoto(const Bitmap& photo) override;

private:
    Page& _page;
};

} // namespace qm
