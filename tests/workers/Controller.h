#pragma once

#include "workers/MessageChannel.h"
#include "workers/Worker.h"
#include "workers/WorkerProtocol.h"

namespace qm {

/// Starts a worker, and talks to it from the test's thread.
class Controller {
public:
    explicit Controller(Worker::ProgramFactory program) : worker(std::move(program)) {
        worker.setSharedProperty(WorkerProperty::CHANNEL_TO_WORKER, toWorker);
        worker.setSharedProperty(WorkerProperty::CHANNEL_TO_APP, toApp);
        worker.start();
    }

    template <class... Messages>
    void send(const Messages&... messages) {
        toWorker->send(messages...);
    }

    /// The next so many messages, as a list. Throws when the worker stays silent.
    Value receive(int count) {
        Value messages = Value::array();
        while (count-- > 0) {
            if (!toApp->waitForMessage(std::chrono::seconds(60))) {
                throw std::runtime_error("The worker says nothing after " + messages.dump());
            }
            messages.push_back(toApp->receive());
        }
        return messages;
    }

    const Worker::Channel toWorker = std::make_shared<MessageChannel>();
    const Worker::Channel toApp = std::make_shared<MessageChannel>();
    Worker worker;
};

} // namespace qm
