#pragma once

#include "base/context/Actor.h"
#include "base/lifetime/Owned.h"
#include "services/server/IServerService.h"
#include "services/server/LoadJSONDataTask.h"
#include "services/server/SendServerRequestSignal.h"
#include "services/server/ServerResponse.h"

#include <deque>

namespace qm {

/// Turns each request into a `LoadJSONDataTask`, and the task's outcome into the request's response.
class ServerService final : public Actor, public IServerService {
public:
    /// In `urlTemplate`, "${name}" stands for a request's name.
    ServerService(std::string urlTemplate, EventBus& bus, IHttpClient& http,
                  SendServerRequestSignal& sendServerRequestSignal);
    /// The login ends with the app.
    ~ServerService() override { removeAllHeaders(); }

    bool addHeader(const std::string& name, const std::string& value) override;
    void removeHeader(const std::string& name) override;
    void removeAllHeaders() override;
    void send(std::shared_ptr<ServerRequest> request) override;
    bool loggedIn() const override { return _loggedIn; }
    void setLoggedIn(bool loggedIn) override { _loggedIn = loggedIn; }

private:
    void startNextTask();
    void answer(const Value& data, std::optional<ServerError> failure);
    void task_progressHandler(const TaskProgressEvent& event);
    void task_errorHandler(const TaskErrorEvent& event);

    std::string _urlTemplate;
    IHttpClient& _http;
    /// While there is a task, it serves the first of these.
    std::deque<std::shared_ptr<ServerRequest>> _requests;
    Owned<LoadJSONDataTask> _task;
    bool _loggedIn = false;
};

} // namespace qm
