/*
 * Shows a picture with a text over its middle and animates a hit on it. Setting the label only
 * marks it invalid; draw() then passes the text on and centres it again. The control takes its
 * size from the picture alone, so a long text does not widen it.
 */
#include "screens/runner/results/SheriffStar.h"

#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "services/Globals.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

constexpr double FONT_SIZE = 20;
/// From the middle of the picture.
constexpr Point LABEL_OFFSET{3, 0};
constexpr double HIT_LABEL_SCALE = 1.2;
constexpr double HIT_SECONDS = 0.3;

} // namespace

SheriffStar::SheriffStar(const Texture& texture)
    : _image(add<Image>(texture)), _label(add<SubaccuzLabel>(FONT_SIZE, TextAlign::LEFT, Colors::RED)) {
    _label.setDropShadowEnabled(false);
    _label.setPosition(_image.bounds().center() + LABEL_OFFSET);
}

void SheriffStar::hit(int hitX, int hitY, std::function<void()> completeHandler) {
    AnimationClock& clock = Globals::animationClock();
    _label.setScale(HIT_LABEL_SCALE);
    clock.tween(_label, HIT_SECONDS).scale(1);

    // The star jumps aside at once and only the way back is animated. With the default offset, a
    // star at (100, 50) appears at (100, 70) and eases back to (100, 50).
    const Point rest = position();
    setPosition(rest.x + hitX, rest.y + hitY);
    clock.tween(*this, HIT_SECONDS)
        .position(rest)
        .transition(Transition::EASE_OUT)
        .onComplete(std::move(completeHandler));
}

void SheriffStar::draw() {
    if (isInvalid(LABEL_FLAG)) {
        _label.setVisible(!_text.empty());
        _label.setText(_text);
        // The pivot depends on the size of the new text, so the label is validated before it is
        // aligned.
        _label.validate();
        _label.alignPivot();
    }
}

Extent SheriffStar::arrange(const SizeLimits&) {
    return {_image.width(), _image.height()};
}

} // namespace qm
