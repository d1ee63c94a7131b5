#pragma once

#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

class MovieClip;

/// A card that shows how to wave the phone in a figure of eight. The hand moves while the card is on the clock.
class CompassCalibrationPopUp final : public LayoutGroup {
public:
    CompassCalibrationPopUp();

    void advanceTime(double seconds);

private:
    void addBackground();
    void addTexts();
    void addPictures();

    MovieClip* _handAnimation = nullptr;
};

} // namespace qm
