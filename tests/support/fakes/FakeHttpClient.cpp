/*
 * Answers HTTP requests from rules that a test lays down. send() notes the request, picks its rule
 * and fixes the time when it is due, so a rule added afterwards leaves that request alone. Nothing
 * is answered until poll() finds the transfer due.
 */
#include "support/fakes/FakeHttpClient.h"

#include "base/loop/RunLoop.h"

#include <algorithm>

namespace qm {

Subscription FakeHttpClient::send(const Owner& owner, HttpRequest request, Completion completion) {
    requests.push_back(request);
    // Searched from the back, so that the newest fitting rule wins.
    const auto found = std::find_if(_rules.rbegin(), _rules.rend(),
                                    [&](const Rule& rule) { return request.url.ends_with(rule.urlEnd); });
    const Rule rule = found == _rules.rend() ? Rule{"", {.error = "There is no network"}} : *found;
    const Subscription subscription(owner.lifetime());
    _transfers.push_back({subscription, std::move(request), std::move(completion), rule.response,
                          RunLoop::current().milliseconds() + rule.delay});
    return subscription;
}

void FakeHttpClient::poll() {
    // The list is emptied first, so a request sent from a callback lands in the new list and waits
    // for the next poll.
    for (Transfer& transfer : std::exchange(_transfers, {})) {
        // A delay of NEVER makes the due time infinite, so such a transfer is put back at each
        // poll until it is cancelled. Cancelled transfers fail all three checks and drop out.
        if (transfer.subscription.active() && transfer.due > RunLoop::current().milliseconds()) {
            _transfers.push_back(std::move(transfer));
            continue;
        }
        if (transfer.subscription.active() && transfer.request.progress && !transfer.response.error) {
            const auto size = static_cast<double>(transfer.response.body.size());
            transfer.request.progress(size, size);
        }
        // Asked again, because the progress callback may have cancelled the transfer.
        if (transfer.subscription.active()) {
            transfer.subscription.cancel();
            RunLoop::guarded([&] { transfer.completion(transfer.response); });
        }
    }
}

void FakeHttpClient::reply(std::string urlEnd, std::string body, double delay) {
    _rules.push_back({std::move(urlEnd), {.body = std::move(body)}, delay});
}

void FakeHttpClient::fail(std::string urlEnd, std::string error, double delay) {
    _rules.push_back({std::move(urlEnd), {.error = std::move(error)}, delay});
}

int FakeHttpClient::openTransfers() const {
    return static_cast<int>(std::count_if(_transfers.begin(), _transfers.end(),
                                          [](const Transfer& transfer) { return transfer.subscription.active(); }));
}

} // namespace qm
