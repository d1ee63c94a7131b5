#pragma once

#include <string>
#include <string_view>

namespace qm {

class EventDispatcher;

/// Something that happened, named by a type text. An event with a payload is a subclass; copying one clones it.
class Event {
public:
    // The types that many classes send.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view TRIGGERED = "triggered";

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    /// Whether the event goes on from a display object to its parents.
    bool bubbles() const { return _bubbles; }

    /// Where the running dispatch began.
    EventDispatcher* target() const { return _target; }
    /// Keeps the event from the parents; the other listeners of the current object still hear it.
    void stopPropagation() const { _stopped = true; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    mutable EventDispatcher* _target = nullptr;
    mutable bool _stopped = false;
};

} // namespace qm
