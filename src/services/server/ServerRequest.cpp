#include "services/server/ServerRequest.h"

#include <fmt/core.h>

namespace qm {

namespace {

int lastId = 0;

std::string_view outline(bool present) {
    return present ? "[object Object]" : "null";
}

} // namespace

ServerRequest::ServerRequest(std::string name, std::string method, Value data)
    : _id(++lastId), _name(std::move(name)), _method(std::move(method)), _data(std::move(data)) {}

void ServerRequest::reset() {
    progressSignal.removeAll();
    completeSignal.removeAll();
    userData.reset();
    _containsSensitiveData = false;
    _disableCaching = false;
}

std::string ServerRequest::toString() const {
    return fmt::format("ServerRequest{{name={},method={},data={},disableCaching={},userData={}}}", _name, _method,
                       outline(!_data.is_null()), _disableCaching, outline(userData.has_value()));
}

} // namespace qm
