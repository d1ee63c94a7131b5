/*
 * Replaces some OpenGL calls at link time, so that the app's own CPU time can be told apart from
 * the driver's. Painting calls do nothing. Uploads still reach the driver, but through a wrapper
 * that adds their time to a running total, which secondsOutside subtracts from the thread's CPU
 * time.
 */
#include "benchmark/Driver.h"

#include <GLES3/gl3.h>

#include <ctime>

namespace qm::Driver {

namespace {

// One total for the whole process, while the clock is per thread, so the uploads and the readings
// must happen on the same thread.
double secondsInside = 0;
bool uploadsTextures = true;

// CPU time of the calling thread, so time spent waiting does not count.
double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

template <class Function, class... Arguments>
void callDriver(Function function, Arguments... arguments) {
    const double start = threadSeconds();
    function(arguments...);
    secondsInside += threadSeconds() - start;
}

} // namespace

// Only the difference of two readings is useful: if 5 ms pass between them, 2 ms of those in
// uploads, it grows by 3 ms.
double secondsOutside() {
    return threadSeconds() - secondsInside;
}

void setUploadsTextures(bool uploads) {
    uploadsTextures = uploads;
}

extern "C" {

// The linker prefers these to the driver's.
void glClear(GLbitfield) {}
void glDrawArrays(GLenum, GLint, GLsizei) {}
void glDrawElements(GLenum, GLsizei, GLenum, const void*) {}
void glBlitFramebuffer(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) {}

// Its --wrap option leads the app's calls to __wrap_NAME, and makes __real_NAME the driver's function.
decltype(glTexImage2D) __real_glTexImage2D;
decltype(glGenerateMipmap) __real_glGenerateMipmap;
decltype(glBufferData) __real_glBufferData;

void __wrap_glTexImage2D(GLenum target, GLint level, GLint storedFormat, GLsizei width, GLsizei height, GLint border,
                         GLenum format, GLenum type, const void* pixels) {
    if (uploadsTextures) {
        callDriver(__real_glTexImage2D, target, level, storedFormat, width, height, border, format, type, pixels);
    }
}

void __wrap_glGenerateMipmap(GLenum target) {
    // With uploads off there is no image to derive the smaller levels from, so this call is
    // skipped as well.
    if (uploadsTextures) {
        callDriver(__real_glGenerateMipmap, target);
    }
}

void __wrap_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    callDriver(__real_glBufferData, target, size, data, usage);
}

} // extern "C"

} // namespace qm::Driver
