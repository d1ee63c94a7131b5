/*
 * Filters each message by the thread's threshold, joins its arguments into one text and passes
 * that to the targets in turn. The threshold and the target list are thread-local, so a target
 * added on one thread hears nothing from another.
 */
#include "base/log/Logger.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qm::Logger {

namespace {

thread_local int threshold = LEVEL_All;
thread_local std::vector<ILogTarget*> targets;

} // namespace

int currentLevel() {
    return threshold;
}

void setCurrentLevel(int level) {
    threshold = level;
}

void addLogTarget(ILogTarget& target) {
    targets.push_back(&target);
}

void removeLogTarget(ILogTarget& target) {
    if (const auto found = std::find(targets.begin(), targets.end(), &target); found != targets.end()) {
        targets.erase(found);
    }
}

bool isHeard(int level) {
    return level <= threshold && !targets.empty();
}

void doTrace(int level, std::initializer_list<std::string> arguments, const LogCaller& caller) {
    if (!isHeard(level)) {
        return;
    }
    std::string message;
    std::string_view separator;
    for (const std::string& argument : arguments) {
        // The exchange hands out the old separator and leaves " > " behind, so "a" and "b" give "a
        // > b".
        message.append(std::exchange(separator, " > ")).append(argument);
    }
    // An index stays usable when a target adds another from within `doLog` and the vector
    // reallocates.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i]->doLog(level, message, caller);
    }
}

} // namespace qm::Logger
