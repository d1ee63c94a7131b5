#pragma once

#include "support/TemporaryDirectory.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace qm {

/// A real web server on the loopback address, on a port and a thread of its own.
class LoopbackServer {
public:
    enum class Scheme { HTTP, HTTPS };

    /// An HTTPS server signs its own certificate, for the name "localhost".
    explicit LoopbackServer(Scheme scheme = Scheme::HTTPS);
    ~LoopbackServer();

    /// Answers every GET, POST and PUT of a path. The handler runs on one of the server's threads.
    void on(const std::string& path, httplib::Server::Handler handler);
    /// For a handler: blocks until `release()`, or until the server goes.
    void hang();
    void release();

    /// Such as "https://localhost:40123/path".
    std::string url(const std::string& path = {}, const std::string& host = "localhost") const;
    /// The file that makes a client trust this server.
    std::string certificate() const { return _folder.path() / "certificate.pem"; }
    /// All that has arrived, in order.
    std::vector<httplib::Request> requests() const;

private:
    void serve(const httplib::Request& request, httplib::Response& response);

    Scheme _scheme;
    TemporaryDirectory _folder;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
    std::map<std::string, httplib::Server::Handler> _handlers;
    std::vector<httplib::Request> _requests;
};

} // namespace qm
