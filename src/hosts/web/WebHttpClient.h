#pragma once

#include "device/IHttpClient.h"
#include "hosts/common/HttpRules.h"
#include "hosts/web/Page.h"

namespace qm {

/// HTTP through the browser's `fetch`, which drops a "Cookie" header. A page cannot see where a redirect leads, so a
/// request with a private header or a body follows none.
class WebHttpClient final : public IHttpClient, public Owner {
public:
    explicit WebHttpClient(Page& page);

    Subscription send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;

private:
    struct Transfer {
        Subscription subscription;
        decltype(HttpRequest::progress) progress;
        Completion completion;
        /// What the page has said since the last poll.
        std::optional<std::pair<double, double>> loadedAndTotal = {};
        std::optional<HttpResponse> response = {};
    };

    /// Listens to the page's events about transfers that are still waiting for their end.
    void onTransferEvent(const char* type, std::function<void(Transfer&, const JsValue&)> handler);
    void report(Transfer& transfer);

    Page& _page;
    HttpRules _rules;
    std::map<int, Transfer> _transfers;
    int _lastId = 0;
};

} // namespace qm
