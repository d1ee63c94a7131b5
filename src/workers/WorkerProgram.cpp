/*
 * Turns messages into calls: each turn takes at most one request, then gives poll() its share, and
 * turns what is thrown into a report.
 */
#include "workers/WorkerProgram.h"

#include "base/log/Log.h"
#include "base/value/Conversions.h"
#include "workers/WorkerProtocol.h"

namespace qm {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{2};

} // namespace

WorkerProgram::~WorkerProgram() {
    setDebugMode(false);
}

void WorkerProgram::runTurn() {
    try {
        // An idle program goes straight on and sleeps in receive(). A busy one waits 2 ms at most,
        // so its work keeps moving.
        if (!isBusy() || _worker.incoming().waitForMessage(POLL_INTERVAL)) {
            readRequest();
        }
        poll();
    } catch (const MessageChannel::Closed&) {
        dispose();
    } catch (const std::exception& failure) {
        uncaughtErrorHandler(failure.what());
    } catch (...) {
        uncaughtErrorHandler("An exception of unknown type");
    }
}

void WorkerProgram::uncaughtErrorHandler(const std::string& text) {
    error(text);
    reportUncaughtError(0, text);
}

void WorkerProgram::readRequest() {
    const std::string name = textOf(receive());
    if (name == WorkerRequest::SET_DEBUG_MODE) {
        setDebugMode(truthOf(receive()));
    } else {
        handleRequest(name);
    }
}

void WorkerProgram::setDebugMode(bool on) {
    if (on && !_console) {
        Logger::addLogTarget(_console.emplace(false));
        info(_name + " debugging enabled");
    } else if (!on && _console) {
        // The logger must let go of the console before it is destroyed.
        Logger::removeLogTarget(*_console);
        _console.reset();
        info(_name + " debugging disabled");
    }
}

} // namespace qm
