#pragma once

#include "workers/WorkerProtocol.h"

namespace qm {

struct ServerCommunicationWorkerProperty : WorkerProperty {
    /// Holds the reply of the last completed exchange, for `LoadJSONDataTask::readResult()`, until the next completes.
    static constexpr const char* RESULT = "data";
};

struct ServerCommunicationWorkerRequest : WorkerRequest {
    /// Items: an id, the URL, the method, and perhaps a body. The body is no text, which would be the name of the next
    /// request, and it is sent in the same `MessageChannel::send()` as the method, since the worker does not wait for
    /// it.
    static constexpr const char* LOAD_JSON_DATA = "loadJSONData";
    /// Items: the header's name and value. No reply.
    static constexpr const char* ADD_HEADER = "addHeader";
    /// Items: the header's name. No reply.
    static constexpr const char* REMOVE_HEADER = "removeHeader";
    /// No items, no reply.
    static constexpr const char* REMOVE_ALL_HEADERS = "removeHeaders";
};

/// The replies:
///
///     "progress", the request's id, bytes loaded, bytes in all
///     "complete", the request's id
///     "error", the request's id, an error id, a text
using ServerCommunicationWorkerEvent = WorkerEvent;

} // namespace qm
