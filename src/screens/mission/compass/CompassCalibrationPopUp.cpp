/*
 * Builds a card that shows the player how to move the phone, with a title, a text and an animated
 * hand over a sign. The background must come first: it gives the pop-up the size by which the
 * pictures are placed, and whatever is added later lies on top of it.
 */
#include "screens/mission/compass/CompassCalibrationPopUp.h"

#include "engine/display/MovieClip.h"
#include "engine/ui/theme/RoundedBox.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/TextureName.h"
#include "widgets/labels/DistanceFieldBitmapLabel.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {
namespace {

/// What the card's picture has beyond the card, on the right and below.
constexpr double BACKGROUND_OVERHANG = 10;
constexpr double MARGIN = 20;
/// A sheet under the black words and the pictures, which the dark wood would swallow.
constexpr RoundedBox::Look PAPER{
    .radius = 14, .topColor = 0xFBECCB, .bottomColor = 0xFBECCB, .borderWidth = 1.5, .borderColor = Colors::INK};
// Counted from the card's top left corner, the sheet reaches from 16 to 264 across and from 118 to
// 314 down.
constexpr Rectangle PAPER_AREA{16, 118, 248, 196};
constexpr double HAND_FPS = 4;
constexpr double PICTURE_SCALE = 0.8;

} // namespace

CompassCalibrationPopUp::CompassCalibrationPopUp() {
    addBackground();
    addTexts();
    addPictures();
}

// The hand moves on only by the time passed in here, so whoever shows the pop-up has to keep
// calling this.
void CompassCalibrationPopUp::advanceTime(double seconds) {
    _handAnimation->advanceTime(seconds);
}

void CompassCalibrationPopUp::addBackground() {
    auto& background = add<Image>(Assets::getTexture(TextureName::POP_UP_BACKGROUND1));
    background.setFilter({.shadow = DropShadow{}});
    // Leaves out the overhang, so that margins and centring go by the card: a picture 290 wide
    // makes a pop-up 280 wide.
    setSize(background.width() - BACKGROUND_OVERHANG, background.height() - BACKGROUND_OVERHANG);

    auto& paper = add<RoundedBox>(PAPER);
    paper.setPosition(PAPER_AREA.x, PAPER_AREA.y);
    paper.setWidth(PAPER_AREA.width);
    paper.setHeight(PAPER_AREA.height);
}

void CompassCalibrationPopUp::addTexts() {
    auto& title = place<SubaccuzLabel>({.top = MARGIN, .right = MARGIN, .left = MARGIN}, 22, TextAlign::CENTER);
    title.setText(_("Your compass seems to be off"));
    title.setWordWrap(true);

    auto& text = place<DistanceFieldBitmapLabel>({.right = MARGIN, .left = MARGIN, .verticalCenter = 0},
                                                 Fonts::AGENCY_FB, 17, TextAlign::CENTER, Colors::BLACK);
    text.setText(_("Incline and move your cell phone as indicated below until this screen disappears."));
    text.setWordWrap(true);
}

void CompassCalibrationPopUp::addPictures() {
    auto& sign = add<Image>(Assets::getTexture(TextureName::missions_compassCalibration_InfiniteSign));
    // Multiplying lets the paper show through: white parts of the picture take its colour, and
    // dark ones stay dark.
    sign.setBlendMode(BlendMode::MULTIPLY);
    _handAnimation =
        &add<MovieClip>(Assets::getTextures(TextureName::missions_compassCalibration_HandAnimationPrefix), HAND_FPS);

    // Puts the scaled hand's lower edge on that of the card. On a card 400 high, a hand of 200 is
    // drawn 160 high, with its centre at 320. The height is read before the loop sets the scale,
    // which would otherwise count twice.
    const Point centre{actualWidth() / 2, actualHeight() - _handAnimation->height() * PICTURE_SCALE / 2};
    // Both pictures get the same pivot, scale and centre, which keeps the hand over the sign.
    for (Image* picture : {&sign, static_cast<Image*>(_handAnimation)}) {
        picture->alignPivot();
        picture->setScale(PICTURE_SCALE);
        picture->setPosition(centre);
    }
}

} // namespace qm
