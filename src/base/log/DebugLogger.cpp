#include "base/log/DebugLogger.h"

#include "base/log/Logger.h"
#include "base/loop/RunLoop.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

namespace qm {

namespace {

char levelMark(int level) {
    switch (level) {
    case Logger::LEVEL_ERROR:
        return 'E';
    case Logger::LEVEL_WARNING:
        return '!';
    case Logger::LEVEL_DEBUG:
        return '>';
    default:
        return ' ';
    }
}

/// A file is named after its class. The compiler calls every lambda "operator()".
std::string describe(const LogCaller& caller) {
    if (caller.file.empty()) {
        return {};
    }
    const std::string_view function = caller.function.starts_with("operator()") ? "<lambda>" : caller.function;
    return fmt::format("{}/{}()", std::filesystem::path(caller.file).stem().string(), function);
}

} // namespace

void DebugLogger::doLog(int level, std::string_view message, const LogCaller& caller) {
    if (_logOnlyDebugMessages && level != Logger::LEVEL_DEBUG) {
        return;
    }
    const auto time = static_cast<long long>(RunLoop::exists() ? RunLoop::current().milliseconds() : 0);
    const std::string line =
        fmt::format("{} {} {}{}{}\n", time, levelMark(level), describe(caller), message.empty() ? "" : " > ", message);
    // One write, so that the lines of two threads never mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace qm
