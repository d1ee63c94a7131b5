/*
 * Fixes the button's size once, and picks the picture anew whenever the sound flag is invalid.
 */
#include "widgets/buttons/ToggleSoundButton.h"

#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

void ToggleSoundButton::initialize() {
    const Texture soundOn = Assets::getTexture(TextureName::TURN_SOUND_ON_BUTTON);
    // Only the "on" picture is measured, so switching does not move the layout around the button.
    setSize(soundOn.width(), soundOn.height());
}

void ToggleSoundButton::draw() {
    if (isInvalid(SOUND_ENABLED_FLAG)) {
        setDefaultSkin(
            Assets::getTexture(_soundEnabled ? TextureName::TURN_SOUND_ON_BUTTON : TextureName::TURN_SOUND_OFF_BUTTON));
    }
}

} // namespace qm
