#pragma once

#include "base/geometry/Rectangle.h"
#include "engine/gpu/RenderTarget.h"

#include <memory>

struct SDL_Window;

namespace qm {

class NativeStage;

/// The window, with its OpenGL context. The app draws at the simulated phone's own resolution, and the window shows
/// that picture as large as fits.
class Window {
public:
    /// The phone's screen is measured in its pixels. Throws when there is no display or no OpenGL ES 3.0.
    explicit Window(Point screenSize);

    int maxTextureSize() const;
    /// The pixel of the phone's screen that lies under a place in the window.
    Point toScreen(int x, int y) const;

    void show(NativeStage& stage);

private:
    /// SDL itself.
    struct Library {
        Library();
        ~Library();
    };

    /// Where the phone's screen stands in an area of this size.
    Rectangle placeIn(int width, int height) const;

    Point _screenSize;
    Library _library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    RenderTarget _screen{RenderTarget::Depth::BUFFERED};
};

} // namespace qm
