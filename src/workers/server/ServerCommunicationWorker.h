#pragma once

#include "base/lifetime/Owned.h"
#include "services/server/LoadJSONDataTask.h"
#include "workers/WorkerProgram.h"

namespace qm {

/// Exchanges JSON with servers for another thread, one request at a time, with custom headers of its own.
/// "ServerCommunicationWorkerProtocol.h" tells how to talk to it. The app itself has no need of it: the transfers of
/// its `ServerService` never block a frame.
class ServerCommunicationWorker final : public WorkerProgram {
public:
    ServerCommunicationWorker(Worker& worker, std::unique_ptr<IHttpClient> http)
        : WorkerProgram(worker, "ServerCommunicationWorker"), _http(std::move(http)) {}

private:
    void handleRequest(const std::string& name) override;
    void reportUncaughtError(int errorId, const std::string& text) override;
    bool isBusy() const override { return _task || !_queue.empty(); }
    void poll() override;

    void loadJSONData();
    void startNextTask();
    void failTask(int errorId, const std::string& text);
    void task_completeHandler();

    std::unique_ptr<IHttpClient> _http;
    Owned<LoadJSONDataTask> _task;
    std::deque<Owned<LoadJSONDataTask>> _queue;
};

} // namespace qm
