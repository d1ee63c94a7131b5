#pragma once

#include "base/log/Logger.h"
#include "base/text/ToText.h"

namespace qm {

/// The first argument of a log call. Converting to it is what notes the caller's place in the source.
struct LogStart {
    template <class T>
    LogStart(const T& value, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION())
        : text(toText(value)), caller{file, function} {}

    template <class... Rest>
    void send(int level, const Rest&... rest) const {
        if (Logger::isHeard(level)) {
            Logger::doTrace(level, {text, toText(rest)...}, caller);
        }
    }

    std::string text;
    LogCaller caller;
};

// One function for each level. They take texts, numbers and anything with a `toString()`.
namespace Logger {

template <class... Rest>
void error(const LogStart& first = "", const Rest&... rest) {
    first.send(LEVEL_ERROR, rest...);
}

template <class... Rest>
void warning(const LogStart& first = "", const Rest&... rest) {
    first.send(LEVEL_WARNING, rest...);
}

template <class... Rest>
void info(const LogStart& first = "", const Rest&... rest) {
    first.send(LEVEL_INFO, rest...);
}

template <class... Rest>
void log(const LogStart& first = "", const Rest&... rest) {
    first.send(LEVEL_LOG, rest...);
}

template <class... Rest>
void debug(const LogStart& first = "", const Rest&... rest) {
    first.send(LEVEL_DEBUG, rest...);
}

} // namespace Logger

using Logger::error;
using Logger::info;
using Logger::log;
using Logger::warning;

template <class... Rest>
void echo(const LogStart& first = "", const Rest&... rest) {
    Logger::debug(first, rest...);
}

} // namespace qm
