/*
 * Fits the canvas to the page, creates its WebGL 2 context and passes page events to the stage.
 * The size is kept in device pixels, and both the stage's size and touch positions are derived
 * from it. Loss and return of the context switch canDraw, which the host asks before it draws a
 * frame.
 */
#include "hosts/web/WebScreen.h"

#include "base/math/Numbers.h"
#include "engine/display/NativeStage.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <stdexcept>

namespace qm {

namespace {

constexpr const char* CANVAS = "#screen";
/// On a phone, that is; it is what makes a CSS pixel a point.
constexpr double CSS_PIXELS_PER_INCH = 160;

constexpr std::pair<const char*, TouchPhase> TOUCH_EVENTS[] = {
    {"pointerdown", TouchPhase::BEGAN},
    {"pointermove", TouchPhase::MOVED},
    {"pointerup", TouchPhase::ENDED},
    {"pointercancel", TouchPhase::CANCELLED},
};

void createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = false;
    attributes.antialias = false;
    attributes.enableExtensionsByDefault = false;
    const auto context = emscripten_webgl_create_context(CANVAS, &attributes);
    // Emscripten returns a handle above zero on success, and zero or a negative error code
    // otherwise.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        throw std::runtime_error("This browser has no WebGL 2");
    }
}

} // namespace

WebScreen::WebScreen(Page& page) : _page(page) {
    fit();
    createContext();
    // Needs a current context, so it follows createContext.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);
    listen(page.event("resize"), [this] { fit(); });
    listen(page.event("contextLost"), [this] { _canDraw = false; });
    listen(page.event("contextRestored"), [this] { _canDraw = true; });
}

void WebScreen::connect(NativeStage& stage) {
    for (const auto& [type, phase] : TOUCH_EVENTS) {
        // The page gives a place as a share of the canvas.
        listen(_page.event(type), [this, &stage, phase = phase](const JsValue& place) {
            // On a canvas 1080 pixels wide, an x of 0.5 becomes 540. The size is read at each
            // touch, so a resize needs no new listener.
            stage.touch(phase, {place["x"].as<double>() * _width, place["y"].as<double>() * _height});
        });
    }
    listen(_page.event("back"), [&stage] { stage.pressBack(); });
    listen(_page.event("contextRestored"), [&stage] { stage.handleContextRecreated(); });
    listen(_page.event("resize"), [this, &stage] {
        stage.resize(_width, _height);
        // Giving a canvas its size wipes it, even when the size is the same.
        stage.requireRedraw();
    });
    listen(_page.event("visibility"), [&stage](const JsValue& visible) {
        // Acts only when the page and the stage disagree, so a repeated event does not activate or
        // deactivate twice.
        if (visible.as<bool>() != stage.isActive()) {
            stage.isActive() ? stage.deactivate() : stage.activate();
        }
    });
}

void WebScreen::fit() {
    const auto size = _page.call<JsValue>("display", "fit");
    const auto ratio = size["pixelRatio"].as<double>();
    const auto pixels = [&](const char* side) {
        // A side of 360 CSS pixels at a ratio of 3 gives 1080. A page with no size yet still gets
        // a canvas of one pixel.
        return std::max(1, toInt32(roundHalfUp(size[side].as<double>() * ratio)));
    };
    _width = pixels("width");
    _height = pixels("height");
    // A ratio of 3 gives 480 pixels an inch.
    _density = CSS_PIXELS_PER_INCH * ratio;
    emscripten_set_canvas_element_size(CANVAS, _width, _height);
}

} // namespace qm
