/*
 * Turns the items another thread sends into HTTP exchanges, one at a time. handleRequest() reads
 * the items that belong to a request name, and a load joins a queue. poll() drives the HTTP client
 * and then starts the next task if none is running. The task's events become replies with its id,
 * and completion or failure empties _task, without which the queue would stand still.
 */
#include "workers/server/ServerCommunicationWorker.h"

#include "base/value/Conversions.h"
#include "workers/server/ServerCommunicationWorkerProtocol.h"

namespace qm {

namespace {

using Request = ServerCommunicationWorkerRequest;
using Reply = ServerCommunicationWorkerEvent;

} // namespace

void ServerCommunicationWorker::handleRequest(const std::string& name) {
    if (name == Request::LOAD_JSON_DATA) {
        loadJSONData();
    } else if (name == Request::ADD_HEADER) {
        // A statement of its own fixes the order: C++ does not say which argument is evaluated
        // first, so two receive() calls in one call could swap name and value.
        const std::string header = textOf(receive());
        LoadJSONDataTask::addCustomHeader(header, textOf(receive()));
    } else if (name == Request::REMOVE_HEADER) {
        LoadJSONDataTask::removeCustomHeader(textOf(receive()));
    } else if (name == Request::REMOVE_ALL_HEADERS) {
        LoadJSONDataTask::removeAllCustomHeaders();
    }
}

void ServerCommunicationWorker::reportUncaughtError(int errorId, const std::string& text) {
    if (_task) {
        failTask(errorId, text);
    }
}

void ServerCommunicationWorker::poll() {
    _http->poll();
    startNextTask();
}

void ServerCommunicationWorker::loadJSONData() {
    const int id = intOf(receive());
    const std::string url = textOf(receive());
    const std::string method = textOf(receive());
    // The body is optional, so the item is looked at before it is taken: a string is already the
    // name of the next request and has to stay.
    const std::optional<Value> next = worker().incoming().peek();
    const Value body = next && !next->is_string() ? receive() : Value();
    // A request cannot say whether it holds a secret, so each is treated as if it did.
    _queue.push_back(makeOwned<LoadJSONDataTask>(*_http, id, url, method, body, true));
}

void ServerCommunicationWorker::startNextTask() {
    if (_task || _queue.empty()) {
        return;
    }
    _task = std::move(_queue.front());
    _queue.pop_front();
    listen(*_task, Event::COMPLETE, [this] { task_completeHandler(); });
    listen<TaskProgressEvent>(*_task, TaskProgressEvent::PROGRESS, [this](const TaskProgressEvent& event) {
        reply(Reply::PROGRESS, _task->id(), event.bytesLoaded, event.bytesTotal);
    });
    listen<TaskErrorEvent>(*_task, TaskErrorEvent::ERROR,
                           [this](const TaskErrorEvent& event) { failTask(event.errorId, event.text); });
    _task->execute();
}

void ServerCommunicationWorker::failTask(int errorId, const std::string& text) {
    reply(Reply::ERROR, _task->id(), errorId, text);
    _task.reset();
}

void ServerCommunicationWorker::task_completeHandler() {
    // Stored before the reply, so that the controller finds it there when it hears of the
    // completion.
    worker().setSharedProperty(ServerCommunicationWorkerProperty::RESULT, _task->result());
    reply(Reply::COMPLETE, _task->id());
    _task.reset();
}

} // namespace qm
