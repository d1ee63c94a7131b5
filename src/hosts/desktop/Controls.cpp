/*
 * Routes SDL's events to the stage, the simulated visitor or the satellite map. handle deals with
 * single events, while stride reads the keys that are held at the moment it is called. The grip,
 * chosen when the left button goes down, decides where a drag goes until the button is released.
 * While the stage wants text, keys edit it and neither move the visitor nor toggle the location.
 */
#include "hosts/desktop/Controls.h"

#include "engine/display/NativeStage.h"
#include "hosts/desktop/Window.h"
#include "hosts/desktop/phone/ParkSatelliteMap.h"

namespace qm {

namespace {

// Dragging by 40 pixels turns the view by 10 degrees.
constexpr double LOOK_DEGREES_PER_PIXEL = 0.25;
constexpr double ZOOM_LEVELS_PER_NOTCH = 0.25;

constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::BACKSPACE}, {SDLK_DELETE, EditKey::DELETE},  {SDLK_LEFT, EditKey::LEFT},
    {SDLK_RIGHT, EditKey::RIGHT},         {SDLK_HOME, EditKey::HOME},      {SDLK_END, EditKey::END},
    {SDLK_RETURN, EditKey::ENTER},        {SDLK_KP_ENTER, EditKey::ENTER},
};

/// Keys go by their place, so that W, A, S and D are Z, Q, S and D on a French keyboard.
int isHeld(SDL_Scancode key, SDL_Scancode otherKey) {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return held[key] || held[otherKey];
}

} // namespace

Controls::Controls(const Window& window, NativeStage& stage, SimulatedVisitor& visitor, ParkSatelliteMap& map)
    : _window(window), _stage(stage), _visitor(visitor), _map(map) {}

void Controls::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return window_eventHandler(event.window);
    case SDL_KEYDOWN:
        return keyboard_pressHandler(event.key);
    case SDL_TEXTINPUT:
        return _stage.typeText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return mouse_buttonHandler(event.button);
    case SDL_MOUSEMOTION:
        return mouse_moveHandler(event.motion);
    case SDL_MOUSEWHEEL:
        return mouse_wheelHandler(event.wheel);
    }
}

SimulatedVisitor::Stride Controls::stride() const {
    if (_stage.wantsText()) {
        return {};
    }
    // isHeld gives 0 or 1, so each difference is -1, 0 or 1. Opposite keys cancel out, and holding
    // both keys of one direction adds no speed.
    return {.forward = isHeld(SDL_SCANCODE_UP, SDL_SCANCODE_W) - isHeld(SDL_SCANCODE_DOWN, SDL_SCANCODE_S),
            .clockwise = isHeld(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - isHeld(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
            .running = (SDL_GetModState() & KMOD_SHIFT) != 0};
}

void Controls::window_eventHandler(const SDL_WindowEvent& event) {
    const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // The checks of isActive keep the stage from being deactivated or activated twice in a row, as
    // a window can be maximized without having been minimized.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && _stage.isActive()) {
        _stage.deactivate();
    } else if (returns && !_stage.isActive()) {
        _stage.activate();
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _stage.requireRedraw();
    }
}

void Controls::keyboard_pressHandler(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Tested before the text, so that Escape goes back even during typing. A held key counts once
    // here, while the editing keys below repeat.
    if (key == SDLK_ESCAPE && !event.repeat) {
        _stage.pressBack();
    } else if (_stage.wantsText()) {
        for (const auto& [code, editKey] : EDIT_KEYS) {
            if (code == key) {
                _stage.pressKey(editKey);
            }
        }
    } else if (key == SDLK_l && !event.repeat) {
        _visitor.toggleLocation();
    }
}

void Controls::mouse_buttonHandler(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    _mouse = _window.toScreen(event.x, event.y);
    if (event.state == SDL_PRESSED) {
        // Decided once at the press, so a drag that leaves the map still pans it, and one that
        // enters it still belongs to the app.
        _grip = _map.shownArea().contains(_mouse) ? Grip::MAP : Grip::APP;
        if (_grip == Grip::APP) {
            _stage.touch(TouchPhase::BEGAN, _mouse);
        }
    } else if (std::exchange(_grip, Grip::NOTHING) == Grip::APP) {
        // Sent only after a press on the app, so the stage gets no end without a beginning. The
        // exchange clears a grip on the map too.
        _stage.touch(TouchPhase::ENDED, _mouse);
    }
}

void Controls::mouse_moveHandler(const SDL_MouseMotionEvent& event) {
    // The old place is needed for the pan's distance, and the new one is kept even without a grip,
    // because the wheel handler relies on it.
    const Point before = std::exchange(_mouse, _window.toScreen(event.x, event.y));
    if (_grip == Grip::APP) {
        _stage.touch(TouchPhase::MOVED, _mouse);
    } else if (_grip == Grip::MAP) {
        _map.pan(_mouse - before);
    }
    if (event.state & SDL_BUTTON_RMASK) {
        // SDL counts y downwards, hence the minus: 20 pixels up arrive as -20 and give 5 degrees.
        _visitor.look(event.xrel * LOOK_DEGREES_PER_PIXEL, -event.yrel * LOOK_DEGREES_PER_PIXEL);
    }
}

void Controls::mouse_wheelHandler(const SDL_MouseWheelEvent& event) {
    if (_map.shownArea().contains(_mouse)) {
        _map.zoomBy(event.preciseY * ZOOM_LEVELS_PER_NOTCH);
    } else {
        _stage.turnWheel(_mouse, event.preciseY);
    }
}

} // namespace qm
