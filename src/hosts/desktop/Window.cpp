/*
 * Opens an SDL window with an OpenGL ES context and shows the phone's picture in it. show draws
 * the stage into an off-screen target, then scales that into the window with black bars around it.
 * placeIn computes the fit for both show and toScreen, so mouse places agree with what is seen.
 */
#include "hosts/desktop/Window.h"

#include "base/math/Numbers.h"
#include "engine/display/NativeStage.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

namespace qm {

namespace {

constexpr const char* TITLE = "Quillmont Mission";
constexpr double LARGEST_SHARE_OF_DESKTOP = 0.9;

template <class T>
T required(T result) {
    if (!result) {
        throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    }
    return result;
}

SDL_Window* openWindow(Point screenSize) {
    SDL_Rect desktop{};
    required(SDL_GetDisplayUsableBounds(0, &desktop) == 0);
    // A phone of 1000 x 2000 on a desktop of 1600 x 1000 gets 0.9 * min(1.6, 0.5) = 0.45, a window
    // of 450 x 900. A phone that has room is not enlarged.
    const double room = LARGEST_SHARE_OF_DESKTOP * std::min(desktop.w / screenSize.x, desktop.h / screenSize.y);
    const Point size = screenSize * std::min(room, 1.0);

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toInt32(size.x), toInt32(size.y),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Library::Library() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    required(SDL_Init(SDL_INIT_VIDEO) == 0);
}

Window::Library::~Library() {
    // The library is declared before the window and the context, and is therefore destroyed after
    // them.
    SDL_Quit();
}

Window::Window(Point screenSize)
    : _screenSize(screenSize), _window(required(openWindow(screenSize)), SDL_DestroyWindow),
      _context(required(SDL_GL_CreateContext(_window.get())), SDL_GL_DeleteContext) {
    // Makes each swap wait for the display, which paces the drawing.
    SDL_GL_SetSwapInterval(1);
}

int Window::maxTextureSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

Point Window::toScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Rectangle place = placeIn(width, height);
    // A phone of 1000 x 2000 in a window of 800 x 1000 is shown 500 wide from x = 150, so x = 400
    // becomes (400 - 150) * 2 = 500. Places on the bars fall outside the screen.
    return Point{x - place.x, y - place.y} * (_screenSize.x / place.width);
}

void Window::show(NativeStage& stage) {
    _screen.allocate(stage.gpu(), stage.stageWidth(), stage.stageHeight());
    stage.draw(_screen.framebuffer());

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    const Rectangle place = placeIn(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by the stage would cut both the clearing and the copy.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _screen.width(), _screen.height(), toInt32(place.x), toInt32(place.y),
                      toInt32(std::ceil(place.right())), toInt32(std::ceil(place.bottom())), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    SDL_GL_SwapWindow(_window.get());
}

Rectangle Window::placeIn(int width, int height) const {
    const Point size = _screenSize * std::min(width / _screenSize.x, height / _screenSize.y);
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

} // namespace qm
