/*
 * Guards a queue with one mutex and one condition, which both sending and closing signal.
 */
#include "workers/MessageChannel.h"

namespace qm {

Value MessageChannel::receive() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return hasNews(); });
    // Must come before the queue is touched: close() empties it, and front() needs an element.
    if (_closed) {
        throw Closed();
    }
    Value message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

std::optional<Value> MessageChannel::peek() const {
    const std::lock_guard lock(_mutex);
    if (_messages.empty()) {
        return std::nullopt;
    }
    return std::make_optional(_messages.front());
}

bool MessageChannel::waitForMessage(std::chrono::milliseconds timeLimit) const {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, timeLimit, [this] { return hasNews(); });
    // Tells a message from the other two reasons to wake, the time limit and closing.
    return !_messages.empty();
}

void MessageChannel::close() {
    const std::lock_guard lock(_mutex);
    _closed = true;
    _messages.clear();
    _changed.notify_all();
}

} // namespace qm
