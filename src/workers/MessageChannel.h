#pragma once

#include "base/value/Value.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace qm {

/// Carries plain values, in order, from any thread to one receiving thread.
class MessageChannel {
public:
    /// Thrown at a receiver who waits for a message that can no longer come.
    struct Closed {};

    /// The messages arrive together: the receiver never sees some of them without the others.
    /// Once the channel is closed they are dropped.
    template <class... Messages>
    void send(Messages&&... messages) {
        const std::lock_guard lock(_mutex);
        if (!_closed) {
            (_messages.emplace_back(std::forward<Messages>(messages)), ...);
            _changed.notify_all();
        }
    }

    /// Waits for the next message and takes it.
    Value receive();
    /// A copy of the next message if it has arrived. It stays in the channel.
    std::optional<Value> peek() const;
    /// Waits until a message has arrived, the channel is closed or the time is up, and tells whether there is a
    /// message.
    bool waitForMessage(std::chrono::milliseconds timeLimit) const;

    /// Drops the waiting messages and wakes the receiver.
    void close();

private:
    bool hasNews() const { return _closed || !_messages.empty(); }

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Value> _messages;
    bool _closed = false;
};

} // namespace qm
