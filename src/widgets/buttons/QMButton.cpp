/*
 * Gives every button its shrinking and its click in the default constructor. The constructor with
 * a picture delegates to it first and then only sets the skin.
 */
#include "widgets/buttons/QMButton.h"

#include "services/assets/Assets.h"

namespace qm {

namespace {

constexpr double SCALE_WHEN_DOWN = 0.9;

} // namespace

QMButton::QMButton() {
    setScaleWhenDown(SCALE_WHEN_DOWN);
    // Registered in the base constructor, hence ahead of any listener that a derived class or an
    // owner adds.
    listen(*this, Event::TRIGGERED, [] { Assets::getSound("CLIC").play(); });
}

QMButton::QMButton(std::string_view textureName) : QMButton() {
    setDefaultSkin(Assets::getTexture(textureName));
}

} // namespace qm
