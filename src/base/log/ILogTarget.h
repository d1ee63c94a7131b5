#pragma once

#include <string_view>

namespace qm {

/// The place in the source that logs.
struct LogCaller {
    std::string_view file;
    std::string_view function;
};

/// Somewhere for log messages to go.
class ILogTarget {
public:
    virtual ~ILogTarget() = default;

    virtual void doLog(int level, std::string_view message, const LogCaller& caller) = 0;
};

} // namespace qm
