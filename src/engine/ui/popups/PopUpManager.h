#pragma once

#include "engine/ui/core/Control.h"

namespace qm {

/// Shows controls in the middle of the stage, in front of every screen. Disposing a pop-up closes it.
namespace PopUpManager {

enum class Mode {
    MODAL,    ///< Dims what lies behind, and keeps the touches and the back key from it.
    MODELESS, ///< Touches beside the pop-up reach the screen.
};

/// Dispatched by the frontmost modal pop-up when the device's back key is pressed.
constexpr std::string_view BACK_KEY = "backKey";

void addPopUp(Stage& stage, Owned<Control> popUp, Mode mode);

/// Makes a pop-up and shows it. Keep it in a `Weak`.
template <class T, class... Arguments>
T& show(Stage& stage, Mode mode, Arguments&&... arguments) {
    Owned<T> popUp = makeOwned<T>(std::forward<Arguments>(arguments)...);
    T& shown = *popUp;
    addPopUp(stage, std::move(popUp), mode);
    return shown;
}

/// Null when no modal pop-up is open.
Control* frontModalPopUp(Stage& stage);

} // namespace PopUpManager
} // namespace qm
