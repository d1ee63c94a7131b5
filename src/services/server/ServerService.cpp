#include "services/server/ServerService.h"

#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/text/StringUtils.h"
#include "services/server/ServerRequest.h"

namespace qm {

ServerService::ServerService(std::string urlTemplate, EventBus& bus, IHttpClient& http,
                             SendServerRequestSignal& sendServerRequestSignal)
    : Actor(bus), _urlTemplate(std::move(urlTemplate)), _http(http) {
    listen(sendServerRequestSignal, [this](const std::shared_ptr<ServerRequest>& request) { send(request); });
}

bool ServerService::addHeader(const std::string& name, const std::string& value) {
    return LoadJSONDataTask::addCustomHeader(name, value).has_value();
}

void ServerService::removeHeader(const std::string& name) {
    LoadJSONDataTask::removeCustomHeader(name);
}

void ServerService::removeAllHeaders() {
    LoadJSONDataTask::removeAllCustomHeaders();
}

void ServerService::send(std::shared_ptr<ServerRequest> request) {
    _requests.push_back(std::move(request));
    startNextTask();
}

void ServerService::startNextTask() {
    if (_task || _requests.empty()) {
        return;
    }
    const ServerRequest& request = *_requests.front();
    const std::string url = StringUtils::replaceTokens(_urlTemplate, {{"name", request.getName()}});
    _task = makeOwned<LoadJSONDataTask>(_http, request.getID(), url, request.getMethod(), request.getData(),
                                        request.containsSensitiveData());
    listen(*_task, Event::COMPLETE, [this] { answer(LoadJSONDataTask::readResult(*_task->result()), std::nullopt); });
    listen<TaskProgressEvent>(*_task, TaskProgressEvent::PROGRESS,
                              [this](const TaskProgressEvent& event) { task_progressHandler(event); });
    listen<TaskErrorEvent>(*_task, TaskErrorEvent::ERROR,
                           [this](const TaskErrorEvent& event) { task_errorHandler(event); });
    _task->execute();
}

void ServerService::answer(const Value& data, std::optional<ServerError> failure) {
    // Idle from here on, so that a listener may send the next request.
    _task.reset();
    const std::shared_ptr<ServerRequest> request = std::move(_requests.front());
    _requests.pop_front();

    RunLoop::guarded([&] { request->completeSignal.dispatch({*request, data, std::move(failure)}); });
    request->reset();
    startNextTask();
}

void ServerService::task_progressHandler(const TaskProgressEvent& event) {
    _requests.front()->progressSignal.dispatch(event.bytesTotal > 0 ? event.bytesLoaded / event.bytesTotal : 0);
}

void ServerService::task_errorHandler(const TaskErrorEvent& event) {
    error(LoadJSONDataTask::LOAD_ERROR, event.text, "error id", event.errorId);
    answer(nullptr, ServerError{event.text, event.errorId});
}

} // namespace qm
