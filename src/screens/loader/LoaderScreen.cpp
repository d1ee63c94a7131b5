/*
 * Centres a preloader vertically between two side margins, and hands it the title and the progress
 * separately, each only when its own flag is invalid.
 */
#include "screens/loader/LoaderScreen.h"

#include "widgets/preloader/Preloader.h"

namespace qm {

namespace {

constexpr double SIDE_MARGIN = 33;

} // namespace

void LoaderScreen::initialize() {
    _preloader = &place<Preloader>({.right = SIDE_MARGIN, .left = SIDE_MARGIN, .verticalCenter = 0});
}

void LoaderScreen::draw() {
    if (isInvalid(TITLE_FLAG)) {
        _preloader->setTitle(_title);
    }
    if (isInvalid(PROGRESS_FLAG)) {
        _preloader->setPercent(_progress);
    }
}

} // namespace qm
