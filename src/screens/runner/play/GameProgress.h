#pragma once

#include "engine/ui/controls/ProgressBar.h"

namespace qm {

/// Shows how much of the music has been played, from 0 to 1. A star rides on the end of the fill, with the percentage.
class GameProgress final : public ProgressBar {
public:
    GameProgress();

    void setValue(double value) override;

private:
    class Fill;

    Fill* _fill;
};

} // namespace qm
