#pragma once

#include "base/log/ILogTarget.h"

#include <initializer_list>
#include <limits>
#include <string>

/// The hub that hands every log message to the targets. Each thread has its own. Code logs through "Log.h".
namespace qm::Logger {

constexpr int LEVEL_OFF = -1;
constexpr int LEVEL_ERROR = 0;
constexpr int LEVEL_WARNING = 1;
constexpr int LEVEL_INFO = 2;
constexpr int LEVEL_LOG = 3;
constexpr int LEVEL_DEBUG = 4;
constexpr int LEVEL_All = std::numeric_limits<int>::max();

/// Messages of a higher level are dropped. At first every level passes.
int currentLevel();
void setCurrentLevel(int level);

/// The target must be removed before it goes.
void addLogTarget(ILogTarget& target);
void removeLogTarget(ILogTarget& target);

/// Whether a message of this level would reach anyone.
bool isHeard(int level);

/// Joins the arguments with " > " and hands them to each target, in the order in which the targets were added.
void doTrace(int level, std::initializer_list<std::string> arguments, const LogCaller& caller);

} // namespace qm::Logger
