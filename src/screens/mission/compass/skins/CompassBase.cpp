/*
 * Carries an angle from setArrowRotation() to the pictures of a skin. A tween starts from the
 * angle now shown and passes its steps to showAngle(), which wraps and limits them and stores the
 * result under a flag. When that flag is set, draw() hands the stored angle to the skin's
 * commitArrowRotation().
 */
#include "screens/mission/compass/skins/CompassBase.h"

#include "base/utils/NumberUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/MovieClip.h"
#include "engine/ui/controls/ImageLoader.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"

namespace qm {

CompassBase::CompassBase(std::string_view background, VerticalAlign align) {
    addCover(background).setAlign(HorizontalAlign::CENTER, align);
}

void CompassBase::setArrowRotation(double angle, double duration) {
    // Earlier turns run on, and the newest has the last word.
    Globals::animationClock()
        .tween(*this, duration)
        .angle(&CompassBase::arrowRotation, &CompassBase::showAngle, std::isfinite(angle) ? angle : 0);
}

ImageLoader& CompassBase::addCover(std::string_view textureName) {
    return place<ImageLoader>(FILL_PARENT, Assets::getTexture(textureName), ImageLoader::Fit::NO_BORDER);
}

Image& CompassBase::addImage(std::string_view textureName) {
    return add<Image>(Assets::getTexture(textureName));
}

MovieClip& CompassBase::addClip(std::string_view texturePrefix, double fps) {
    auto& clip = add<MovieClip>(Assets::getTextures(texturePrefix), fps);
    clip.alignPivot();
    // The clip needs the clock to advance its frames.
    Globals::animationClock().add(clip);
    return clip;
}

void CompassBase::draw() {
    if (isInvalid(ARROW_ROTATION_FLAG)) {
        commitArrowRotation(_arrowRotation);
    }
}

void CompassBase::showAngle(double angle) {
    // Wrapping comes first, because the limits below are chosen by the half of the turn: -30
    // degrees becomes 330 and passes unchanged.
    double shown = NumberUtils::circulateValue(angle, 0, 2 * PI);
    if (_restrict && obeysRestrict()) {
        // In degrees, 100 lies in the right half and is shown as 70, while 200 lies in the left
        // half and is shown as 290.
        shown = shown < PI ? std::min(shown, LIMIT_MIN) : std::max(shown, LIMIT_MAX);
    }
    change(_arrowRotation, shown, ARROW_ROTATION_FLAG);
}

} // namespace qm
