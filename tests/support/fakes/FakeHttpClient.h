#pragma once

#include "device/IHttpClient.h"

#include <limits>

namespace qm {

/// A network whose answers a test lays down. A request for which there is none fails, as it does offline.
class FakeHttpClient final : public IHttpClient {
public:
    /// The delay of a server that hangs.
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    Subscription send(const Owner& owner, HttpRequest request, Completion completion) override;
    void poll() override;

    /// From now on, requests whose URL ends like this get the body, after a delay in milliseconds. The newest rule
    /// that fits holds.
    void reply(std::string urlEnd, std::string body, double delay = 0);
    void fail(std::string urlEnd, std::string error, double delay = 0);
    void goOffline() { _rules.clear(); }

    /// How many transfers are neither answered nor cancelled.
    int openTransfers() const;

    /// All that was sent, in order.
    std::vector<HttpRequest> requests;

private:
    struct Rule {
        std::string urlEnd;
        HttpResponse response;
        double delay = 0;
    };

    struct Transfer {
        Subscription subscription;
        HttpRequest request;
        Completion completion;
        HttpResponse response;
        double due = 0;
    };

    std::vector<Rule> _rules;
    std::vector<Transfer> _transfers;
};

} // namespace qm
