/*
 * Stacks a glow, two lock pictures and the island in one sprite, and shows locking, touch and tint
 * through visibility and filters. The setters mark what changed and draw() applies it, while a
 * touch tweens the brightness through the same setter. Scale is the exception: it acts on the
 * sprite at once.
 */
#include "screens/home/selector/IslandItemRenderer.h"

#include "engine/display/Image.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/core/TapToTrigger.h"
#include "model/missions/MissionVO.h"
#include "screens/home/selector/IslandData.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr double PRESSED_BRIGHTNESS = 0.1;
constexpr double PRESSED_LOCKED_BRIGHTNESS = -0.5;
constexpr double PRESS_TIME = 0.3;

Filter brightened(double amount) {
    return amount == 0 ? Filter{} : Filter{.colors = ColorMatrix::brightness(amount)};
}

} // namespace

IslandItemRenderer::IslandItemRenderer(std::shared_ptr<MissionVO> mission)
    : _mission(std::move(mission)), _pictures(add<Sprite>()),
      _highlight(_pictures.add<Image>(Assets::getTexture(TextureName::ISLAND_HIGHLIGHT))),
      _lockBackground(_pictures.add<Image>(Assets::getTexture(TextureName::ISLAND_LOCK_BACKGROUND))),
      _island(_pictures.add<Image>()),
      _lockForeground(_pictures.add<Image>(Assets::getTexture(TextureName::ISLAND_LOCK_FOREGROUND))) {
    setSize(IslandData::WIDTH, IslandData::HEIGHT);
    arrangePictures();
    triggerOnTap(*this);
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) { touchHandler(touch); });
}

void IslandItemRenderer::setImageScale(double scale) {
    _imageScale = scale;
    const double frameWidth = _highlight.width();
    // Fits the highlight's width to the slot, then applies the scale: a slot of 240 and a
    // highlight 400 wide give 0.6 at scale 1. A highlight without width leaves the plain scale and
    // avoids a division by zero.
    _pictures.setScale(frameWidth > 0 ? scale * IslandData::WIDTH / frameWidth : scale);
}

void IslandItemRenderer::draw() {
    if (isInvalid(LOCKED_FLAG)) {
        for (Image* picture : {&_highlight, &_lockBackground, &_lockForeground}) {
            picture->setVisible(_locked);
        }
        // A press animation still running would overwrite the new resting brightness.
        _brightnessTween.cancel();
        setIslandBrightness(restingBrightness());
    }
    if (isInvalid(WHITE_TINT_FLAG)) {
        setFilter(brightened(std::max(0.0, _whiteTint)));
    }
    if (isInvalid(ISLAND_BRIGHTNESS_FLAG)) {
        _island.setFilter(brightened(_islandBrightness));
    }
}

void IslandItemRenderer::arrangePictures() {
    // The highlight is the frame in which the other pictures are centred.
    const Point middle = _highlight.bounds().center();
    _lockBackground.setPosition(middle - _lockBackground.localBounds().center());
    _lockForeground.setPosition(_lockBackground.position());
    if (const IslandData* data = IslandData::getDataByGameId(_mission->id)) {
        _island.setTexture(Assets::getTexture(data->imageTextureName));
        _island.alignPivot();
        // Device pixels become points here: 47 at a scale factor of 2 lowers the picture by 23.5.
        _island.setPosition(middle.x, middle.y + data->imageY / Globals::stage2D().contentScaleFactor());
    }
    // Pivot and position meet in the slot's middle, so scaling leaves the centre where it is.
    _pictures.setPivot(middle);
    _pictures.setPosition(localBounds().center());
    setImageScale(_imageScale);
}

void IslandItemRenderer::touchHandler(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::MOVED) {
        return;
    }
    // A press takes a locked island from -1 to -0.5, so it shows dimly, and an open one from 0 to
    // 0.1. Phases other than BEGAN and MOVED bring it back to rest.
    const double pressed = _locked ? PRESSED_LOCKED_BRIGHTNESS : PRESSED_BRIGHTNESS;
    _brightnessTween.cancel();
    _brightnessTween = Globals::animationClock()
                           .tween(*this, PRESS_TIME)
                           .property(&IslandItemRenderer::islandBrightness, &IslandItemRenderer::setIslandBrightness,
                                     touch.phase == TouchPhase::BEGAN ? pressed : restingBrightness());
}

} // namespace qm
