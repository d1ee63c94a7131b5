#pragma once

#include "base/lifetime/Owner.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<HttpHeader> headers = {};
    std::optional<std::string> body = {};
    /// Told how much of the reply has come; the total is 0 while it is unknown.
    std::function<void(double loadedBytes, double totalBytes)> progress = {};
};

struct HttpResponse {
    /// Why the transfer failed, if it did. A status of 400 or more is a failure.
    std::optional<std::string> error = {};
    std::string body = {};
    /// Whether it failed because the server could not prove who it is.
    bool untrusted = false;
};

/// Transfers over the network, without cookies of its own. It belongs to one thread and never blocks it.
class IHttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;

    /// `completion` is called once, from a later `poll()`, unless the transfer is cancelled or its owner goes first.
    virtual Subscription send(const Owner& owner, HttpRequest request, Completion completion) = 0;
    /// Moves the open transfers on. The app calls it in every frame.
    virtual void poll() = 0;
};

} // namespace qm
