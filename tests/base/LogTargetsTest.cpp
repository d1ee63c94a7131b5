/*
 * Checks what the log targets and the date formatter write, compared with exact text. The console
 * test goes through the static Logger and captures stderr, while the file test drives the shared
 * FileLogger directly and reads back the page it wrote in a temporary directory. The times are set
 * by the tests, so the expected stamps do not depend on when they run.
 */
#include "base/files/FileUtils.h"
#include "base/log/DebugLogger.h"
#include "base/log/FileLogger.h"
#include "base/log/Log.h"
#include "base/utils/Date.h"
#include "support/TemporaryDirectory.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>

#include <ctime>

namespace qm {
namespace {

/// 5 March 2018, 09:05:03 and 7 ms, wherever the test runs.
double localMorning() {
    std::tm time{};
    strptime("2018-03-05 09:05:03", "%F %T", &time);
    // A negative value makes mktime find out whether daylight saving applies; the zero from the
    // initialiser would claim that it does not.
    time.tm_isdst = -1;
    return static_cast<double>(std::mktime(&time)) * 1000 + 7;
}

void logTwoLines() {
    warning("a", 1, true);
    echo();
}

TEST(DebugLogger, NamesTheTimeTheLevelAndTheCaller) {
    TestLoop time;
    time.clock.advance(1520.9);
    const auto consoleOf = [](DebugLogger console) {
        testing::internal::CaptureStderr();
        Logger::addLogTarget(console);
        logTwoLines();
        Logger::removeLogTarget(console);
        return testing::internal::GetCapturedStderr();
    };
    const std::string debugLine = "1520 > LogTargetsTest/logTwoLines()\n";
    // The clock stands at 1520.9 and the stamp reads 1520, so the fraction is cut off, not
    // rounded.
    EXPECT_EQ(consoleOf(DebugLogger(false)), "1520 ! LogTargetsTest/logTwoLines() > a > 1 > true\n" + debugLine);
    EXPECT_EQ(consoleOf(DebugLogger(true)), debugLine);
}

TEST(FileLogger, AppendsAcrossLaunchesUntilItIsCleared) {
    TestLoop time;
    time.clock.launchTimestamp = localMorning();
    const TemporaryDirectory storage;
    const auto content = [&] { return FileUtils::readUTFBytesFromFile(storage.path() / "logs/2018-3-5.html"); };
    FileLogger& logger = FileLogger::instance();

    for (const char* message : {"first", "second"}) {
        // Each round calls init again with the same file, as a new launch would, and the first
        // line must survive the second call.
        logger.init(storage.path() / FileLogger::todaysFileName());
        logger.doLog(Logger::LEVEL_INFO, message, {});
    }
    EXPECT_EQ(content(), "09:05:03.7\tfirst\n09:05:03.7\tsecond\n");

    logger.clearLog();
    EXPECT_EQ(content(), "");
    logger.doLog(Logger::LEVEL_INFO, "third", {});
    logger.close();
    testing::internal::CaptureStderr();
    logger.doLog(Logger::LEVEL_INFO, "lost", {});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Can't write"));
    EXPECT_EQ(content(), "09:05:03.7\tthird\n");
}

TEST(Date, IsFormattedInLocalTime) {
    const Date date = sharedDate(localMorning());
    EXPECT_EQ(formatDate(date, "MM/dd/yyyy - HH:mm:ss"), "03/05/2018 - 09:05:03");
    // Two quotes in a row give one apostrophe, and letters between single quotes are copied
    // instead of being read as a pattern.
    EXPECT_EQ(formatDate(date, "EEE d MMMM ''yy, h 'hours' a, SSS"), "Mon 5 March '18, 9 hours AM, 007");
}

} // namespace
} // namespace qm
