#pragma once

#include "base/lifetime/Owner.h"
#include "base/log/DebugLogger.h"
#include "workers/MessageChannel.h"
#include "workers/Worker.h"

namespace qm {

/// The base of what a `Worker` runs. It reads the requests one at a time, has the debug mode, and sees to it that no
/// error ends the worker.
class WorkerProgram : public Owner {
public:
    ~WorkerProgram() override;

    /// Handles the next request, waiting for it as long as there is nothing else to do, and moves other work on.
    /// The program is disposed when it finds its channel closed.
    void runTurn();

protected:
    /// The name is for the log.
    WorkerProgram(Worker& worker, std::string name) : _worker(worker), _name(std::move(name)) {}

    /// Receives the request's items and acts on them.
    virtual void handleRequest(const std::string& name) = 0;
    /// Tells the controller of an error that escaped, which has been logged.
    virtual void reportUncaughtError(int errorId, const std::string& text) = 0;

    /// Whether there is work that needs `poll()` without any message coming.
    virtual bool isBusy() const { return false; }
    virtual void poll() {}

    Worker& worker() const { return _worker; }
    /// The request's next item, as soon as it has arrived.
    Value receive() const { return _worker.incoming().receive(); }
    template <class... Items>
    void reply(Items&&... items) const {
        _worker.outgoing().send(std::forward<Items>(items)...);
    }

private:
    void uncaughtErrorHandler(const std::string& text);
    void readRequest();
    void setDebugMode(bool on);

    Worker& _worker;
    std::string _name;
    /// There is one while the debug mode is on.
    std::optional<DebugLogger> _console;
};

} // namespace qm
