#pragma once

#include "base/tasks/IWorkerTask.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

namespace qm {

class MessageChannel;
class WorkerProgram;

/// A program on a thread of its own, with its own run loop and log hub. All that it has in common with its controller
/// are the shared properties, two of which hold the channels between them.
class Worker {
public:
    using Channel = std::shared_ptr<MessageChannel>;
    /// Setting a property to nothing removes it.
    using Property = std::variant<std::monostate, bool, SharedBytes, Channel>;
    /// Called on the worker's thread, so that whatever the program is given belongs to that thread.
    using ProgramFactory = std::function<std::unique_ptr<WorkerProgram>(Worker&)>;

    explicit Worker(ProgramFactory createProgram) : _createProgram(std::move(createProgram)) {}
    ~Worker() { terminate(); }

    /// Whether this build can give a worker a thread of its own, as its setting QUILLMONT_WORKER_THREADS says.
    static constexpr bool isSupported() { return QUILLMONT_WORKER_THREADS; }

    // For either thread.

    void setSharedProperty(const std::string& name, Property value);
    /// False or null when the property holds no value of this type.
    template <class T>
    T getSharedProperty(std::string_view name) const {
        const std::lock_guard lock(_mutex);
        const auto found = _properties.find(name);
        const T* value = found == _properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }

    // For the controller.

    /// Takes the channels from the properties that `WorkerProperty` names. Throws without them, and the second time.
    void start();
    /// Ends the program, whatever it is doing or waiting for, and returns when its thread has ended.
    void terminate();

    // For the program.

    MessageChannel& incoming() const { return *_incoming; }
    MessageChannel& outgoing() const { return *_outgoing; }
    /// Long work asks this as it goes.
    bool isTerminating() const { return _terminating; }

private:
    void run();

    ProgramFactory _createProgram;
    mutable std::mutex _mutex;
    std::map<std::string, Property, std::less<>> _properties;
    Channel _incoming;
    Channel _outgoing;
    std::atomic<bool> _terminating = false;
    std::thread _thread;
};

} // namespace qm
