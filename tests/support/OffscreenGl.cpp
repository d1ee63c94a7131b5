#include "support/OffscreenGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

// Every program that opens the driver links this file. Mesa's software driver opens its shader compiler with dlopen,
// so the compiler's thread-local storage for the main thread is a heap block. On first seeing such a block, the
// sanitizers of our clang read the 16 bytes before it as the header that glibc wrote there before 2.25. A block
// that starts 16 bytes into a page has the allocator's own header there instead, and the leak check at exit then scans
// a made-up range and dies, whatever the test did. Without the guess leaks are found as before: the check keeps and
// scans whatever the dynamic linker allocates.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace qm {

namespace {

void require(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("EGL cannot {} (error {:#x})", step, eglGetError()));
}

/// Opened once and never closed: closing unloads the driver, which is slow and hides its symbols from the sanitizers.
EGLDisplay sharedDisplay() {
    static const EGLDisplay display = [] {
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(opened, nullptr, nullptr), "open a surfaceless display");
        return opened;
    }();
    return display;
}

} // namespace

OffscreenGl::OffscreenGl(int width, int height) : _display(sharedDisplay()) {
    const EGLint wanted[] = {EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES3_BIT,
                             EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_BUFFER_SIZE,
                             32,
                             EGL_DEPTH_SIZE,
                             16,
                             EGL_NONE};
    EGLint found = 0;
    require(eglChooseConfig(_display, wanted, &_config, 1, &found) && found == 1, "find a configuration");

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, _config, size);
    require(_surface != EGL_NO_SURFACE, "make a surface");
    createContext();
}

OffscreenGl::~OffscreenGl() {
    destroyContext();
    eglDestroySurface(_display, _surface);
}

void OffscreenGl::recreate() {
    destroyContext();
    createContext();
}

void OffscreenGl::createContext() {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
    require(_context != EGL_NO_CONTEXT && eglMakeCurrent(_display, _surface, _surface, _context), "make a context");
}

void OffscreenGl::destroyContext() {
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace qm
