#pragma once

#include "engine/display/Stage2D.h"
#include "support/LogRecorder.h"
#include "support/OffscreenGl.h"
#include "support/TestLoop.h"

#include <optional>

namespace qm {

/// A started layer on virtual time, for tests of the engine that need no app. OpenGL is opened by the first picture.
struct TestStage {
    /// The size is in points.
    explicit TestStage(int width = 100, int height = 100, int pixelsPerPoint = 1)
        : nativeStage(width * pixelsPerPoint, height * pixelsPerPoint, 160.0 * pixelsPerPoint,
                      [this] { gl.emplace(); }) {
        layer.setContentScaleFactor(pixelsPerPoint);
        layer.start();
    }

    /// Returns whether a host would draw the frame.
    bool frame() {
        time.clock.advance(FRAME_MILLISECONDS);
        time.loop.runTimers();
        const bool changed = nativeStage.advanceFrame();
        time.loop.endFrame();
        return changed;
    }

    void frames(int count) {
        for (int index = 0; index < count; ++index) {
            frame();
        }
    }

    void touch(TouchPhase phase, Point point) { nativeStage.touch(phase, point * layer.contentScaleFactor()); }
    Bitmap picture() { return nativeStage.drawToBitmap(); }

    void loseContext() {
        gl->recreate();
        nativeStage.handleContextRecreated();
    }

    std::optional<OffscreenGl> gl;
    LogRecorder logged;
    TestLoop time;
    NativeStage nativeStage;
    Stage2D layer{nativeStage};
    Stage& stage = layer.stage();
    AnimationClock& clock = layer.animationClock();
};

} // namespace qm
