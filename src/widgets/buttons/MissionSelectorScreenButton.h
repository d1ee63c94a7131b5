#pragma once

#include "widgets/Colors.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/QMButton.h"

namespace qm {

/// A large coloured button that widens with its label. The lock is only a look: a locked button still triggers, so that
/// its owner can tell the player why nothing starts.
class MissionSelectorScreenButton : public QMButton {
public:
    static constexpr std::string_view LOCKED_FLAG = "locked";
    static constexpr std::string_view TEXT_STYLE_FLAG = "textStyleFlag";

    MissionSelectorScreenButton(std::string_view textureName, Color outlineColor);

    bool locked() const { return _locked; }
    void setLocked(bool locked) { change(_locked, locked, LOCKED_FLAG); }
    /// Around the letters while the button is not locked.
    Color outlineColor() const { return _outlineColor; }
    void setOutlineColor(Color color) { change(_outlineColor, color, TEXT_STYLE_FLAG); }

private:
    void draw() override;

    std::string _textureName;
    Color _outlineColor;
    bool _locked = false;
};

class MissionSelectorScreenButtonGreen final : public MissionSelectorScreenButton {
public:
    MissionSelectorScreenButtonGreen()
        : MissionSelectorScreenButton(TextureName::HOME_SCREEN_BUTTON_GREEN, Colors::GREEN) {}
};

class MissionSelectorScreenButtonOrange final : public MissionSelectorScreenButton {
public:
    MissionSelectorScreenButtonOrange()
        : MissionSelectorScreenButton(TextureName::HOME_SCREEN_BUTTON_ORANGE, Colors::ORANGE) {}
};

class MissionSelectorScreenButtonBlue final : public MissionSelectorScreenButton {
public:
    MissionSelectorScreenButtonBlue()
        : MissionSelectorScreenButton(TextureName::HOME_SCREEN_BUTTON_BLUE, Colors::BLUE) {}
};

} // namespace qm
