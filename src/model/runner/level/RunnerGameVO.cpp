/*
 * Sorts a level's patterns by name into an opening one, a closing one and the normal ones, then
 * hands out normal and rare ones at random. The bag holds pointers into `_patterns`, so that list
 * must not change while the bag has entries.
 */
#include "model/runner/level/RunnerGameVO.h"

#include "base/utils/NumberUtils.h"
#include "base/value/Conversions.h"
#include "model/runner/level/LevelReading.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

// Callers rule out an empty list first, for which the range would run from 0 to -1.
int randomIndex(std::size_t size) {
    return NumberUtils::randRange(0, static_cast<int>(size) - 1);
}

} // namespace

void RunnerGameVO::fromObject(const Value& value) {
    _bag.clear();
    _patterns.clear();
    _rarePatterns.clear();
    for (const Value& entry : LevelReading::requiredList(value, "patterns")) {
        RunnerGamePatternVO pattern;
        pattern.fromObject(entry);
        if (pattern.name == RunnerGamePatternVO::FIRST) {
            firstPattern = std::move(pattern);
        } else if (pattern.name == RunnerGamePatternVO::LAST) {
            lastPattern = std::move(pattern);
        } else {
            _patterns.push_back(std::move(pattern));
        }
    }
    if (_patterns.empty()) {
        throw std::runtime_error("The level has no normal pattern");
    }
    for (const Value& entry : elements(member(value, "rarePatterns"))) {
        _rarePatterns.emplace_back().fromObject(entry);
    }
    background.fromObject(member(value, "background"));
}

const RunnerGamePatternVO& RunnerGameVO::getNextPattern() {
    if (_bag.empty()) {
        for (const RunnerGamePatternVO& pattern : _patterns) {
            _bag.push_back(&pattern);
        }
    }
    const auto drawn = _bag.begin() + randomIndex(_bag.size());
    // Taken before the erase, which invalidates `drawn`. The pattern itself stays in `_patterns`,
    // so the returned reference remains good.
    const RunnerGamePatternVO& pattern = **drawn;
    _bag.erase(drawn);
    return pattern;
}

const RunnerGamePatternVO* RunnerGameVO::getRarePattern() const {
    return _rarePatterns.empty() ? nullptr : &_rarePatterns[randomIndex(_rarePatterns.size())];
}

} // namespace qm
