#pragma once

#include "base/log/ILogTarget.h"

namespace qm {

/// Writes each message to the standard error stream, after the milliseconds since the start, a mark for its level,
/// and the class and function that logged it:
///
///     1520 E MapProxy/startSearch() > Start tile not found
class DebugLogger final : public ILogTarget {
public:
    explicit DebugLogger(bool logOnlyDebugMessages) : _logOnlyDebugMessages(logOnlyDebugMessages) {}

    void doLog(int level, std::string_view message, const LogCaller& caller) override;

private:
    bool _logOnlyDebugMessages;
};

} // namespace qm
