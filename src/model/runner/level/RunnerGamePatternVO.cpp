#include "model/runner/level/RunnerGamePatternVO.h"

#include "base/text/ToText.h"
#include "base/value/Conversions.h"
#include "model/runner/level/LevelReading.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qm {

namespace {

// The level's length is a 32-bit integer, and every pattern has to add to it.
constexpr double LEAST_WIDTH = 1;
constexpr double GREATEST_WIDTH = 1e6;

} // namespace

void RunnerGamePatternVO::fromObject(const Value& value) {
    name = textOf(member(value, "name"));
    width = LevelReading::real(value, "width");
    if (!(width >= LEAST_WIDTH && width <= GREATEST_WIDTH)) {
        throw std::runtime_error(fmt::format("The width of pattern \"{}\" is {}", name, toText(width)));
    }
    items.clear();
    for (const Value& item : LevelReading::requiredList(value, "items")) {
        items.emplace_back().fromObject(item);
    }
}

} // namespace qm
