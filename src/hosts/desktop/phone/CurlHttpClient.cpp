/*
 * Sends HTTP requests through one libcurl multi handle, which moves only when poll is called. send
 * adds a Transfer to the list. poll lets libcurl work, notes which exchanges have finished, and
 * then has every transfer report its progress or outcome before the closed ones are removed. A
 * transfer follows redirects itself by starting a new exchange on the same easy handle, within one
 * deadline and under its own rules for what may be sent on.
 */
#include "hosts/desktop/phone/CurlHttpClient.h"

#include "base/loop/RunLoop.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace qm {

namespace {

constexpr int MOST_REDIRECTS = 5;
constexpr long TEMPORARY_REDIRECT = 307;
constexpr long PERMANENT_REDIRECT = 308;

/// The scheme, host and port of a URL.
std::string originOf(const std::string& url) {
    // The default port is filled in, so a URL that spells out 443 for https has the same origin as
    // one that leaves it out. A URL that cannot be parsed gives an empty origin.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            origin.append(text).append(" ");
        }
        curl_free(text);
    }
    return origin;
}

bool isSecure(const std::string& url) {
    return originOf(url).starts_with("https ");
}

} // namespace

/// One request, through all its redirects. libcurl would follow them itself, but with every header.
class CurlHttpClient::Transfer {
public:
    Transfer(const CurlHttpClient& client, Subscription subscription, HttpRequest request, Completion completion)
        : _client(client), _subscription(std::move(subscription)), _request(std::move(request)),
          _completion(std::move(completion)) {
        begin();
    }

    // The handle must leave the multi handle before the members are destroyed and it is cleaned
    // up.
    ~Transfer() { curl_multi_remove_handle(_client._multi.get(), _easy.get()); }

    bool isOpen() const { return _subscription.active(); }

    /// libcurl has finished an exchange.
    static void finished(CURL* easy, CURLcode result) {
        // Gets back the pointer that begin stored. The result is only noted here, so no handler
        // runs while libcurl's messages are being read.
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        transfer->_result = result;
    }

    /// Tells the owner what has happened since the last call.
    void report() {
        if (isOpen() && _request.progress && _body.size() > _reportedBytes) {
            _reportedBytes = _body.size();
            const auto total = static_cast<double>(information<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
            const auto loaded = static_cast<double>(_reportedBytes);
            _request.progress(loaded, HttpRules::expectedBytes(loaded, total));
        }
        // Asked again, because the progress handler may have cancelled the request. The result is
        // taken out before it is handled, since a redirect starts an exchange that has none yet.
        if (isOpen() && _result) {
            conclude(*std::exchange(_result, std::nullopt));
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    template <class T>
    T information(CURLINFO name) const {
        // T must be the very type libcurl writes for this name: long, curl_off_t or a char
        // pointer.
        T value{};
        curl_easy_getinfo(_easy.get(), name, &value);
        return value;
    }

    static std::size_t receive(const char* data, std::size_t, std::size_t size, Transfer* transfer) {
        // With a limit of 1000 and 900 bytes held, 100 more are accepted and 101 are refused. The
        // refusal ends the exchange with CURLE_WRITE_ERROR, which conclude reports as too large.
        if (transfer->_body.size() + size > transfer->_client._rules.sizeLimit) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer->_body.append(data, size);
        return size;
    }

    void begin() {
        _body.clear();
        _reportedBytes = 0;
        _headers.reset();
        for (const auto& [name, value] : _request.headers) {
            // Appending returns the list's head, so the old pointer is released first; otherwise
            // reset would free a list still in use.
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        // The deadline covers all redirects together: after 4 of 10 seconds, the next exchange
        // gets 6000 milliseconds.
        const long timeLeft = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now()).count();

        CURL* easy = _easy.get();
        // The handle has to be taken out before it can be set up and added again. On the first
        // exchange this does nothing.
        curl_multi_remove_handle(_client._multi.get(), easy);
        // Clears what the last exchange set, including a body that a redirect has dropped.
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Zero would mean no time limit at all, so a deadline that has passed becomes 1
        // millisecond.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(timeLeft, 1L));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or a transfer that ends during a slow name look-up would wait for it.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (_request.body) {
            // libcurl does not copy the body, so _request must keep it unchanged until the
            // exchange ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _request.body->data());
        }
        if (!_client._certificates.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, _client._certificates.c_str());
        }
        curl_multi_add_handle(_client._multi.get(), easy);
    }

    void conclude(CURLcode result) {
        const long status = information<long>(CURLINFO_RESPONSE_CODE);
        if (result != CURLE_OK) {
            complete({.error = result == CURLE_WRITE_ERROR ? HttpRules::TOO_LARGE : curl_easy_strerror(result),
                      .untrusted = result == CURLE_PEER_FAILED_VERIFICATION});
        } else if (const auto failure = HttpRules::failureOf(status)) {
            complete({.error = failure});
        } else if (const char* target = information<const char*>(CURLINFO_REDIRECT_URL)) {
            redirect(target, status == TEMPORARY_REDIRECT || status == PERMANENT_REDIRECT);
        } else {
            complete({.body = std::move(_body)});
        }
    }

    // Takes the target as a string of its own, because libcurl's text does not survive the reset
    // in begin.
    void redirect(std::string target, bool keepsMethod) {
        // Only 307 and 308 repeat the request as it was. After a 302, a POST goes on as a GET
        // without its body.
        if (!keepsMethod) {
            _request.method = "GET";
            _request.body.reset();
        }
        const bool leavesServer = originOf(target) != originOf(_request.url);
        // Refuses to pass a body to another origin, or to go from https to anything else. Five
        // redirects are followed and the sixth is refused.
        const bool isUnsafe = (leavesServer && _request.body) || (isSecure(_request.url) && !isSecure(target));
        if (isUnsafe || ++_redirects > MOST_REDIRECTS) {
            return complete({.error = "A redirect was refused"});
        }
        if (leavesServer) {
            // The headers are gone for good, even if a later redirect leads back to the first
            // server.
            std::erase_if(_request.headers, std::not_fn(HttpRules::isPublic));
        }
        _request.url = std::move(target);
        begin();
    }

    void complete(const HttpResponse& response) {
        // Closed before the handler runs, so that the transfer cannot complete twice, even if the
        // handler throws.
        _subscription.cancel();
        _completion(response);
    }

    const CurlHttpClient& _client;
    Subscription _subscription;
    HttpRequest _request;
    Completion _completion;
    Clock::time_point _deadline = Clock::now() + std::chrono::milliseconds(_client._rules.timeLimit);
    int _redirects = 0;

    // Declared before the easy handle and so freed after it, as libcurl uses the list without
    // copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::string _body;
    std::size_t _reportedBytes = 0;
    std::optional<CURLcode> _result;
};

CurlHttpClient::CurlHttpClient(HttpRules rules, std::string certificates)
    : _rules(rules), _certificates(std::move(certificates)),
      _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); }) {
    // A static local runs once for the process, before the first handle is made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi.reset(curl_multi_init());
}

// Defined here, where Transfer is a complete type.
CurlHttpClient::~CurlHttpClient() = default;

Subscription CurlHttpClient::send(const Owner& owner, HttpRequest request, Completion completion) {
    // Once this is no longer active, the transfer reports nothing more and the next poll removes
    // it.
    const Subscription subscription(owner.lifetime());
    _transfers.emplace_back(*this, subscription, std::move(request), std::move(completion));
    return subscription;
}

void CurlHttpClient::poll() {
    if (_transfers.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        Transfer::finished(message->easy_handle, message->data.result);
    }
    // A handler may send again: the list grows at its end, which disturbs no iterator.
    for (Transfer& transfer : _transfers) {
        RunLoop::guarded([&] { transfer.report(); });
    }
    // Left until the loop is over, since removing a transfer during its own report would destroy
    // it while it runs.
    _transfers.remove_if([](const Transfer& transfer) { return !transfer.isOpen(); });
}

} // namespace qm
