#pragma once

#include "widgets/buttons/QMButton.h"

namespace qm {

/// Shows whether the sound is on. A tap only triggers it: its owner flips the setting, and then the picture.
class ToggleSoundButton final : public QMButton {
public:
    bool soundEnabled() const { return _soundEnabled; }
    void setSoundEnabled(bool enabled) { change(_soundEnabled, enabled, SOUND_ENABLED_FLAG); }

private:
    static constexpr std::string_view SOUND_ENABLED_FLAG = "soundEnabled";

    void initialize() override;
    void draw() override;

    bool _soundEnabled = false;
};

} // namespace qm
