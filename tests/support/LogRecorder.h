#pragma once

#include "base/log/Logger.h"

#include <string>
#include <vector>

namespace qm {

/// Keeps what this thread logs while the recorder exists.
class LogRecorder final : public ILogTarget {
public:
    LogRecorder() { Logger::addLogTarget(*this); }
    ~LogRecorder() override { Logger::removeLogTarget(*this); }

    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    void doLog(int level, std::string_view message, const LogCaller& caller) override {
        lines.emplace_back(message);
        if (level == Logger::LEVEL_ERROR) {
            errors.emplace_back(message);
        } else if (level == Logger::LEVEL_WARNING) {
            warnings.emplace_back(message);
        }
        if (caller.function == "logCurrentException") {
            escapes.emplace_back(message);
        }
    }

    /// The messages of every level.
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    /// The errors that no code expected: exceptions that got as far as the run loop.
    std::vector<std::string> escapes;
};

} // namespace qm
