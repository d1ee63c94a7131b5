#pragma once

#include "base/tasks/IWorkerTask.h"
#include "base/tasks/Task.h"
#include "base/value/Value.h"
#include "device/IHttpClient.h"

namespace qm {

/// One exchange with a server: JSON goes out, JSON comes back. Dropping the task abandons the transfer.
class LoadJSONDataTask final : public Task, public IWorkerTask {
public:
    // The texts of its "error".
    static constexpr std::string_view LOAD_ERROR = "Error while loading data from server";
    static constexpr std::string_view PARSE_ERROR = "Error while parsing data from server";
    static constexpr std::string_view SECURITY_ERROR = "Security error while loading data from server";

    /// Null `data` sends no body. With `containsSensitiveData`, neither the body nor the reply reaches the log.
    LoadJSONDataTask(IHttpClient& http, int id, std::string url, std::string method, const Value& data,
                     bool containsSensitiveData = false);

    // Every exchange sends the custom headers that its thread has when it starts. Their values are never logged.

    /// Replaces a header of the same name, and goes last. A line break in the name or the value would let its author
    /// write further headers: that is logged and refused.
    static std::optional<HttpHeader> addCustomHeader(const std::string& name, const std::string& value);
    /// Answers the header that was removed.
    static std::optional<HttpHeader> removeCustomHeader(const std::string& name);
    static void removeAllCustomHeaders();

    /// The reply that a `result()` holds.
    static Value readResult(ByteView result);

    void execute() override;

    int id() const override { return _id; }
    std::string name() const override { return {}; }
    /// The reply, as CBOR.
    SharedBytes result() const override { return _result; }

private:
    void http_completeHandler(const HttpResponse& response);

    IHttpClient& _http;
    int _id;
    std::string _url;
    std::string _method;
    std::optional<std::string> _body;
    bool _containsSensitiveData;
    SharedBytes _result;
};

} // namespace qm
