/*
 * Sends HTTP requests through the page's network functions and matches the events that come back
 * to their transfers by id. Events merely record progress or an outcome in the transfer; `poll`
 * later hands these to the callers' handlers. A transfer lasts as long as its subscription is
 * active, and `poll` removes it once it has completed or been cancelled.
 */
#include "hosts/web/WebHttpClient.h"

#include "base/loop/RunLoop.h"

#include <algorithm>

namespace qm {

namespace {

JsValue fetchOptions(const HttpRequest& request) {
    JsValue headers = JsValue::object();
    for (const HttpHeader& header : request.headers) {
        headers.set(header.name, header.value);
    }
    // Without a body, and with public headers or none, a request may follow redirects. For others
    // "error" makes the fetch fail at a redirect, so that nothing private is carried to another
    // place.
    const bool isPublic =
        !request.body && std::all_of(request.headers.begin(), request.headers.end(), HttpRules::isPublic);

    JsValue options = JsValue::object();
    options.set("method", request.method);
    options.set("headers", headers);
    options.set("redirect", std::string(isPublic ? "follow" : "error"));
    if (request.body) {
        options.set("body", *request.body);
    }
    return options;
}

} // namespace

WebHttpClient::WebHttpClient(Page& page) : _page(page) {
    onTransferEvent("httpProgress", [this](Transfer& transfer, const JsValue& event) {
        transfer.loadedAndTotal = {event["loaded"].as<double>(), event["total"].as<double>()};
        if (transfer.loadedAndTotal->first > _rules.sizeLimit) {
            // Counts as the outcome though the download still runs: the next `poll` reports it and
            // aborts the rest. A size equal to the limit passes.
            transfer.response = HttpResponse{.error = HttpRules::TOO_LARGE};
        }
    });
    onTransferEvent("httpReply", [](Transfer& transfer, const JsValue& event) {
        const auto failure = HttpRules::failureOf(event["status"].as<int>());
        transfer.response = HttpResponse{failure, failure ? "" : event["body"].as<std::string>()};
    });
    onTransferEvent("httpError", [](Transfer& transfer, const JsValue& event) {
        transfer.response = HttpResponse{.error = event["message"].as<std::string>()};
    });
}

void WebHttpClient::onTransferEvent(const char* type, std::function<void(Transfer&, const JsValue&)> handler) {
    listen(_page.event(type), [this, handler](const JsValue& event) {
        const auto found = _transfers.find(event["id"].as<int>());
        // Events may arrive after their transfer was erased, and the first outcome stands: a reply
        // that follows the size failure is ignored.
        if (found != _transfers.end() && !found->second.response) {
            handler(found->second, event);
        }
    });
}

Subscription WebHttpClient::send(const Owner& owner, HttpRequest request, Completion completion) {
    const Subscription subscription(owner.lifetime());
    // Stored before the page is called, so that an event finds its transfer. The copy of the
    // subscription lets `poll` notice when the caller cancels.
    _transfers.emplace(++_lastId, Transfer{subscription, request.progress, std::move(completion)});
    _page.call("network", "start", _lastId, request.url, fetchOptions(request), _rules.timeLimit);
    return subscription;
}

void WebHttpClient::poll() {
    // A handler may send again, which disturbs no iterator of a map.
    for (auto entry = _transfers.begin(); entry != _transfers.end();) {
        RunLoop::guarded([&] { report(entry->second); });
        if (entry->second.subscription.active()) {
            ++entry;
        } else {
            // Finished and cancelled transfers both leave this way, since `report` cancels the
            // subscription on completion.
            _page.call("network", "abort", entry->first);
            entry = _transfers.erase(entry);
        }
    }
}

void WebHttpClient::report(Transfer& transfer) {
    // Taking the figures out reports them once. Several progress events between two polls come
    // down to the latest.
    const auto bytes = std::exchange(transfer.loadedAndTotal, std::nullopt);
    if (bytes && transfer.progress && transfer.subscription.active()) {
        transfer.progress(bytes->first, HttpRules::expectedBytes(bytes->first, bytes->second));
    }
    // Asked again because the progress handler may have cancelled the transfer.
    if (transfer.response && transfer.subscription.active()) {
        // Cancelling first means that, whatever the completion does, even throw, the transfer is
        // over and is not reported twice.
        transfer.subscription.cancel();
        transfer.completion(*transfer.response);
    }
}

} // namespace qm
