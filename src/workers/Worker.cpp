/*
 * Runs a program's turns on a thread from start() until terminate() or until the program is
 * disposed.
 */
#include "workers/Worker.h"

#include "base/loop/RunLoop.h"
#include "base/loop/SystemClock.h"
#include "workers/MessageChannel.h"
#include "workers/WorkerProgram.h"
#include "workers/WorkerProtocol.h"

namespace qm {

void Worker::setSharedProperty(const std::string& name, Property value) {
    const std::lock_guard lock(_mutex);
    if (std::holds_alternative<std::monostate>(value)) {
        _properties.erase(name);
    } else {
        _properties[name] = std::move(value);
    }
}

void Worker::start() {
    if (_thread.joinable() || _terminating) {
        throw std::logic_error("A worker runs only once");
    }
    // Kept in members before the thread exists, so the program can use its channels without the
    // lock.
    _incoming = getSharedProperty<Channel>(WorkerProperty::CHANNEL_TO_WORKER);
    _outgoing = getSharedProperty<Channel>(WorkerProperty::CHANNEL_TO_APP);
    if (!_incoming || !_outgoing) {
        throw std::logic_error("A worker needs both its channels");
    }
    _thread = std::thread(&Worker::run, this);
}

void Worker::terminate() {
    if (_thread.joinable()) {
        // The flag is set first, so that the loop ends once the program wakes. Without close(), a
        // program waiting in receive() would sleep on and join() would never return.
        _terminating = true;
        _incoming->close();
        _thread.join();
    }
}

void Worker::run() {
    const SystemClock clock;
    RunLoop loop(clock, 0);
    RunLoop::guarded([&] {
        // Lives inside this function, so the program is also destroyed on the worker's thread.
        const std::unique_ptr<WorkerProgram> program = _createProgram(*this);
        while (!_terminating && !program->disposed()) {
            program->runTurn();
            loop.endFrame();
        }
    });
}

} // namespace qm
