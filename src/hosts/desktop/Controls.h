#pragma once

#include "base/geometry/Point.h"
#include "hosts/desktop/phone/SimulatedVisitor.h"

#include <SDL_events.h>

namespace qm {

class NativeStage;
class ParkSatelliteMap;
class Window;

/// Turns the mouse, the keys and the window's events into what happens to a phone.
class Controls {
public:
    Controls(const Window& window, NativeStage& stage, SimulatedVisitor& visitor, ParkSatelliteMap& map);

    void handle(const SDL_Event& event);
    /// What the keys that are held ask of the visitor. While a text is being typed they ask nothing.
    SimulatedVisitor::Stride stride() const;

private:
    /// What the left button was pressed on.
    enum class Grip { NOTHING, APP, MAP };

    void window_eventHandler(const SDL_WindowEvent& event);
    void keyboard_pressHandler(const SDL_KeyboardEvent& event);
    void mouse_buttonHandler(const SDL_MouseButtonEvent& event);
    void mouse_moveHandler(const SDL_MouseMotionEvent& event);
    void mouse_wheelHandler(const SDL_MouseWheelEvent& event);

    const Window& _window;
    NativeStage& _stage;
    SimulatedVisitor& _visitor;
    ParkSatelliteMap& _map;
    Grip _grip = Grip::NOTHING;
    /// In the phone's pixels.
    Point _mouse;
};

} // namespace qm
