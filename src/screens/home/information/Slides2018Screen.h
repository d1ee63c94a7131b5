#pragma once

#include "screens/home/information/SlidesScreen.h"
#include "widgets/Colors.h"

namespace qm {

/// The tutorial: the slides that explain the game.
class Slides2018Screen final : public SlidesScreen {
public:
    Slides2018Screen() : SlidesScreen({Colors::BLACK, VerticalAlign::MIDDLE, 10}) {}
};

} // namespace qm
