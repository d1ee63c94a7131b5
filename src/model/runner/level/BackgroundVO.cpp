#include "model/runner/level/BackgroundVO.h"

#include "model/runner/level/LevelReading.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

/// A line with this ratio takes one from its place in the stack: the nearer it is, the faster it moves.
constexpr double RATIO_BY_DEPTH = -1;

} // namespace

BackgroundVO::BackgroundVO() {
    addSharedProperty("playerY", &BackgroundVO::playerY);
    addSharedProperty("foregroundColor", &BackgroundVO::foregroundColor);
    addSharedProperty("backgroundColor", &BackgroundVO::backgroundColor);
    addSharedProperty("isCave", &BackgroundVO::isCave);
}

void BackgroundVO::fromObject(const Value& source) {
    ValueObject::fromObject(source);
    const Value& list = LevelReading::requiredList(source, "lines");
    lines.clear();
    for (const Value& entry : list) {
        BackgroundLineVO& line = lines.emplace_back();
        line.fromObject(entry);
        if (line.ratio == RATIO_BY_DEPTH) {
            line.ratio = static_cast<double>(lines.size()) / static_cast<double>(list.size());
        }
    }
}

} // namespace qm
