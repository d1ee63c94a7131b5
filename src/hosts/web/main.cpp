// What the page calls: see page/main.js.

#include "base/log/ExceptionStack.h"
#include "base/log/Logger.h"
#include "base/value/Json.h"
#include "hosts/common/Sight.h"
#include "hosts/web/WebPhone.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace qm {

namespace {

/// Keeps the errors that are logged from its creation on.
struct ErrorLog final : ILogTarget {
    ErrorLog() { Logger::addLogTarget(*this); }

    void doLog(int level, std::string_view message, const LogCaller&) override {
        if (level == Logger::LEVEL_ERROR) {
            lines.emplace_back(message);
        }
    }

    std::vector<std::string> lines;
};

/// Lives as long as the page.
std::optional<WebPhone> phone;

/// A page cannot tell where an exception was thrown, only where it is being handled.
std::string javaScriptStack(const void*) {
    constexpr int FLAGS = EM_LOG_JS_STACK | EM_LOG_NO_PATHS;
    std::string stack(emscripten_get_callstack(FLAGS, nullptr, 0), '\0');
    // The second count may differ by a few characters, and includes the final null.
    stack.resize(std::max(emscripten_get_callstack(FLAGS, stack.data(), static_cast<int>(stack.size())), 1) - 1);
    return stack;
}

/// Answers with what went wrong, or with an empty text.
std::string start(JsValue pageParts) {
    ExceptionStack::install(javaScriptStack);
    try {
        phone.emplace(std::move(pageParts));
        return {};
    } catch (const std::exception& problem) {
        return problem.what();
    }
}

void receive(const std::string& type, JsValue detail) {
    if (phone) {
        RunLoop::guarded([&] { phone->page().event(type).dispatch(detail); });
    }
}

/// For the browser journey: what is on the screen, and the errors logged since the first call. It changes nothing.
std::string describeScreen() {
    static ErrorLog errors;
    const Sight sight = phone && phone->app() ? Sight::of(*phone->app()) : Sight{};
    Value description = sight.toValue();
    description["inTransition"] = sight.inTransition;
    description["errors"] = errors.lines;
    return Json::write(description);
}

} // namespace

EMSCRIPTEN_BINDINGS(quillmont) {
    emscripten::function("start", start);
    emscripten::function("receive", receive);
    emscripten::function("describeScreen", describeScreen);
}

} // namespace qm
