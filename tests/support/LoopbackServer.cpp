/*
 * Runs an httplib server on its own thread, records each request that `serve` gets and passes it
 * to the handler set for its path. One mutex guards the handlers, the requests and the release
 * flag, which the test and the server's threads share.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>

namespace qm {

namespace {

// Needs the openssl program; the key is written beside the certificate, with ".key" added to its
// name.
std::unique_ptr<httplib::Server> makeSecureServer(const std::string& certificate) {
    const std::string key = certificate + ".key";
    const std::string command =
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc -days 2 -subj /CN=localhost "
                    "-addext subjectAltName=DNS:localhost -out '{}' -keyout '{}' 2>/dev/null",
                    certificate, key);
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("openssl made no certificate");
    }
    return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

} // namespace

LoopbackServer::LoopbackServer(Scheme scheme)
    : _scheme(scheme),
      _server(scheme == Scheme::HTTPS ? makeSecureServer(certificate()) : std::make_unique<httplib::Server>()) {
    const auto handler = [this](const auto& request, auto& response) { serve(request, response); };
    // Catches all paths and leaves the choice to `serve`, so `on` can add handlers while the
    // server runs.
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler);
    // An idle connection would hold up the end of the test.
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port < 0) {
        throw std::runtime_error("No port on the loopback address");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits so that a `stop` soon afterwards meets a running server.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Comes first, since a handler blocked in `hang` would keep the join waiting forever.
    release();
    _server->stop();
    _thread.join();
}

void LoopbackServer::on(const std::string& path, httplib::Server::Handler handler) {
    const std::lock_guard lock(_mutex);
    _handlers[path] = std::move(handler);
}

void LoopbackServer::hang() {
    std::unique_lock lock(_mutex);
    _releasedChanged.wait(lock, [this] { return _released; });
}

void LoopbackServer::release() {
    const std::lock_guard lock(_mutex);
    // Never goes back to false, so later calls of `hang` return at once.
    _released = true;
    _releasedChanged.notify_all();
}

std::string LoopbackServer::url(const std::string& path, const std::string& host) const {
    return fmt::format("{}://{}:{}{}", _scheme == Scheme::HTTPS ? "https" : "http", host, _port, path);
}

std::vector<httplib::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    _requests.push_back(request);
    const httplib::Server::Handler handler = _handlers[request.path];
    // The handler runs unlocked, on a copy, because `hang` takes the same mutex.
    lock.unlock();
    if (handler) {
        handler(request, response);
    } else {
        response.status = 404;
    }
}

} // namespace qm
