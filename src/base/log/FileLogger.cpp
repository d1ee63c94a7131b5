/*
 * Writes log lines to one file through a single shared logger. `init()` opens the stream,
 * `doLog()` writes and flushes to it, and `close()` lets go of it. Times come from the run loop,
 * or are zero while there is none.
 */
#include "base/log/FileLogger.h"

#include "base/loop/RunLoop.h"
#include "base/utils/Date.h"

#include <fmt/core.h>

#include <cmath>

namespace qm {

namespace {

Date now() {
    return {RunLoop::exists() ? RunLoop::current().timestamp() : 0};
}

} // namespace

FileLogger& FileLogger::instance() {
    static FileLogger logger;
    return logger;
}

std::filesystem::path FileLogger::todaysFileName() {
    return "logs/" + formatDate(now(), "yyyy-M-d") + ".html";
}

void FileLogger::init(std::filesystem::path file) {
    _outputFile = std::move(file);
    open();
}

void FileLogger::close() {
    _stream.reset();
    _outputFile.clear();
}

void FileLogger::clearLog() {
    // The stream is closed before the removal; otherwise later lines would go into the removed
    // file.
    _stream.reset();
    std::error_code ignored;
    std::filesystem::remove(_outputFile, ignored);
    open();
}

void FileLogger::open() {
    // A failure shows at the first line.
    std::error_code ignored;
    std::filesystem::create_directories(_outputFile.parent_path(), ignored);
    // A failed open leaves a null stream, which `doLog()` tests for and which is never passed to
    // `fclose`.
    _stream.reset(std::fopen(_outputFile.c_str(), "ab"));
}

void FileLogger::doLog(int, std::string_view message, const LogCaller&) {
    const Date date = now();
    const auto milliseconds = static_cast<int>(std::fmod(date.time, 1000));
    const std::string line = fmt::format("{}.{}\t{}\n", formatDate(date, "HH:mm:ss"), milliseconds, message);
    // Flushing each line hands it to the system at once, so it isn't lost in the buffer if the app
    // crashes.
    if (!_stream || std::fwrite(line.data(), line.size(), 1, _stream.get()) != 1 || std::fflush(_stream.get()) != 0) {
        std::fprintf(stderr, "Can't write to the log file '%s'\n", _outputFile.c_str());
    }
}

} // namespace qm
