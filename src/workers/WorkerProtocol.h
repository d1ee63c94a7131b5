#pragma once

// The names that every worker shares with its controller. Each worker's own protocol adds to them.

namespace qm {

/// The shared properties in which the controller puts the two channels before it starts the worker.
struct WorkerProperty {
    static constexpr const char* CHANNEL_TO_WORKER = "channelToWorker";
    static constexpr const char* CHANNEL_TO_APP = "channelToApp";
};

/// A request is its name and then its items, each a message of its own. One of an unknown name is ignored.
struct WorkerRequest {
    /// Items: whether to log to the console. No reply.
    static constexpr const char* SET_DEBUG_MODE = "setDebugMode";
};

/// The names with which replies begin.
struct WorkerEvent {
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* ERROR = "error";
};

} // namespace qm
