#pragma once

#include "base/log/ILogTarget.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace qm {

/// Appends each message at once to the log file, as the local time, a tab and the text. A failure costs the line and
/// is reported on the standard error stream; nothing is thrown.
class FileLogger final : public ILogTarget {
public:
    static FileLogger& instance();

    /// Today's log file inside the storage directory, such as "logs/2018-7-14.html".
    static std::filesystem::path todaysFileName();

    /// Opens the file for appending. It is made, with its folder, when it is missing.
    void init(std::filesystem::path file);
    /// Lets go of the file, when the app ends.
    void close();

    /// Empty before `init()`.
    const std::filesystem::path& outputFile() const { return _outputFile; }
    /// Leaves an empty file, into which later lines go.
    void clearLog();

    void doLog(int level, std::string_view message, const LogCaller& caller) override;

private:
    FileLogger() = default;

    void open();

    std::filesystem::path _outputFile;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _stream{nullptr, std::fclose};
};

} // namespace qm
