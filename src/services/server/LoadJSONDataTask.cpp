#include "services/server/LoadJSONDataTask.h"

#include "base/log/Log.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

thread_local std::vector<HttpHeader> customHeaders;

bool breaksLine(std::string_view text) {
    using namespace std::string_view_literals;
    return text.find_first_of("\r\n\0"sv) != text.npos;
}

std::vector<HttpHeader> collectHeaders() {
    std::vector<HttpHeader> headers{{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    log("headers:");
    for (const HttpHeader& header : headers) {
        log("\t" + header.name + ":" + header.value);
    }
    for (const HttpHeader& header : customHeaders) {
        log("\t" + header.name);
        headers.push_back(header);
    }
    return headers;
}

} // namespace

LoadJSONDataTask::LoadJSONDataTask(IHttpClient& http, int id, std::string url, std::string method, const Value& data,
                                   bool containsSensitiveData)
    : _http(http), _id(id), _url(std::move(url)), _method(std::move(method)),
      _containsSensitiveData(containsSensitiveData) {
    if (!data.is_null()) {
        _body = Json::write(data);
    }
}

std::optional<HttpHeader> LoadJSONDataTask::addCustomHeader(const std::string& name, const std::string& value) {
    if (breaksLine(name) || breaksLine(value)) {
        error("A header with a line break was refused");
        return std::nullopt;
    }
    removeCustomHeader(name);
    customHeaders.push_back({name, value});
    return customHeaders.back();
}

std::optional<HttpHeader> LoadJSONDataTask::removeCustomHeader(const std::string& name) {
    const auto found = std::find_if(customHeaders.begin(), customHeaders.end(),
                                    [&](const HttpHeader& header) { return header.name == name; });
    if (found == customHeaders.end()) {
        return std::nullopt;
    }
    HttpHeader removed = std::move(*found);
    customHeaders.erase(found);
    return removed;
}

void LoadJSONDataTask::removeAllCustomHeaders() {
    customHeaders.clear();
}

Value LoadJSONDataTask::readResult(ByteView result) {
    return Value::from_cbor(result.data(), result.data() + result.size());
}

void LoadJSONDataTask::execute() {
    info("[Request](" + _method + ")", _url);
    if (_body && !_containsSensitiveData) {
        log(*_body);
    }
    _http.send(*this,
               {.url = _url,
                .method = _method,
                .headers = collectHeaders(),
                .body = _body,
                .progress = [this](double loaded, double total) { dispatchProgress(loaded, total); }},
               [this](const HttpResponse& response) { http_completeHandler(response); });
}

void LoadJSONDataTask::http_completeHandler(const HttpResponse& response) {
    if (response.error) {
        const std::string_view text = response.untrusted ? SECURITY_ERROR : LOAD_ERROR;
        error(text, *response.error);
        dispatchError(text);
        return;
    }

    info("[Response](" + _method + ")", _url);
    if (!response.body.empty() && !_containsSensitiveData) {
        log(response.body);
    }
    try {
        _result = std::make_shared<const Bytes>(Value::to_cbor(Json::parse(response.body)));
    } catch (const std::runtime_error& failure) {
        error(PARSE_ERROR, failure.what());
        dispatchError(PARSE_ERROR);
        return;
    }
    dispatchComplete();
}

} // namespace qm
