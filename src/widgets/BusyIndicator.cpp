/*
 * Builds a dimming background, a centred icon and a caption under it, then keeps the icon turning.
 * initialize creates the children and keeps plain pointers to them for later use; draw copies a
 * changed label into the caption, and advanceTime turns the icon.
 */
#include "widgets/BusyIndicator.h"

#include "base/math/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "services/assets/Assets.h"
#include "widgets/LayoutData.h"
#include "widgets/TextureName.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

// Radians for each call of advanceTime: PI / 60 is 3 degrees, so a full turn takes 120 calls, or
// two seconds at 60 calls a second.
constexpr double ANGLE_STEP = PI / 60;
constexpr double OVERLAY_ALPHA = 0.5;
constexpr double CAPTION_SIZE = 20;
constexpr double CAPTION_GAP = 10;
constexpr double CAPTION_MARGIN = 20;

} // namespace

void BusyIndicator::initialize() {
    auto overlay = makeOwned<Quad>(1, 1, Colors::BLACK);
    overlay->setAlpha(OVERLAY_ALPHA);
    setBackgroundSkin(std::move(overlay));

    // The icon turns inside a box that stands still, so that the caption does not bob up and down with its corners.
    const Texture texture = Assets::getTexture(TextureName::missions_shared_BusyIndicator);
    auto& box = place<Control>(LayoutData::ANCHOR_CENTER_MIDDLE);
    box.setSize(texture.width(), texture.height());
    _icon = &box.add<Image>(texture);
    // The pivot moves to the picture's middle, or the icon would swing round its top left corner.
    // The position then says where that middle goes: an 80 by 60 picture is put at 40, 30 in its
    // box.
    _icon->alignPivot();
    _icon->setPosition(texture.size() / 2);

    // Hangs 10 below the box and keeps 20 from either side, so the width comes from the indicator
    // and long text has to wrap.
    _caption = &place<SubaccuzLabel>({.top = {CAPTION_GAP, &box}, .right = CAPTION_MARGIN, .left = CAPTION_MARGIN},
                                     CAPTION_SIZE, TextAlign::CENTER);
    _caption->setWordWrap(true);
}

void BusyIndicator::draw() {
    if (isInvalid(LABEL_FLAG)) {
        _caption->setText(_label);
    }
}

void BusyIndicator::advanceTime(double) {
    // The clock may tick before initialize has made the icon.
    if (_icon) {
        _icon->setRotation(_icon->rotation() + ANGLE_STEP);
    }
}

} // namespace qm
