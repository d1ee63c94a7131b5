#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/ui/controls/LayoutGroup.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace qm {

/// A phone-sized stage with a root group and a finger.
class UiStage : public testing::Test, protected TestStage {
protected:
    UiStage() : TestStage(400, 600) {}

    void tap(Point point) { drag(point, point, 0); }

    /// Moves the finger evenly for so many frames, and lifts it.
    void drag(Point from, Point to, int frameCount) {
        touch(TouchPhase::BEGAN, from);
        for (int step = 1; step <= frameCount; ++step) {
            frame();
            touch(TouchPhase::MOVED, from + (to - from) * step / frameCount);
        }
        touch(TouchPhase::ENDED, to);
        frame();
    }

    FontLibrary fonts{{}, 1};
    LayoutGroup& root = stage.add<LayoutGroup>();
};

} // namespace qm
