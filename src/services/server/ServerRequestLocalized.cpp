#include "services/server/ServerRequestLocalized.h"

#include "services/locale/Locale.h"

namespace qm {

namespace {

Value localize(const std::string& method, Value data) {
    if ((method == "POST" || method == "PUT") && !data.contains("language")) {
        data["language"] = Locale::language().empty() ? "en" : Locale::language();
    }
    return data;
}

} // namespace

ServerRequestLocalized::ServerRequestLocalized(std::string name, const std::string& method, Value data)
    : ServerRequest(std::move(name), method, localize(method, std::move(data))) {}

} // namespace qm
