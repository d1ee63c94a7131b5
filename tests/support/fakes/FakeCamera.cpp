/*
 * Hands a test's permission answer and camera frames to the app: the answer is posted to the run
 * loop, while a sent frame is stored at once and announced through frameArrived only while the
 * camera runs.
 */
#include "support/fakes/FakeCamera.h"

#include "base/loop/RunLoop.h"

#include <GLES3/gl3.h>

namespace qm {

void FakeCamera::requestPermission() {
    ++permissionRequests;
    if (answer) {
        // The answer is read when the task runs, not when the request is made.
        RunLoop::current().post(*this, [this] { currentPermission = *answer; });
    }
}

void FakeCamera::start(int width, int height, int framesPerSecond) {
    running = true;
    requestedMode = {width, height, framesPerSecond};
}

void FakeCamera::uploadFrame() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _frame.width, _frame.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _frame.pixels.data());
}

void FakeCamera::send(Bitmap frame) {
    _frame = std::move(frame);
    if (running) {
        frameArrived.dispatch();
    }
}

} // namespace qm
