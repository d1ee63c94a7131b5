/*
 * Lays a transparent screen over a 3D scene and translates between the two: the item's pixels
 * become points of this screen, and touches close to that place go to the subclass.
 * `collectItem()` then fades the item, lets the burst follow it and sends the signal when the
 * celebration is over. The main layer owns the scene, so the screen holds it weakly and checks
 * that it is still there.
 */
#include "screens/mission/catch/ItemSceneScreen.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "screens/mission/catch/ItemScene.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "widgets/ItemCollectedParticleSystem.h"

namespace qm {

namespace {

constexpr double CATCH_RADIUS = 50;    // Points.
constexpr double BURST_DURATION = 0.1; // Seconds.
constexpr double CELEBRATION_TIME = 1; // Seconds.

} // namespace

void ItemSceneScreen::showScene(Owned<ItemScene> scene) {
    _scene = *scene;
    listen(scene->itemPositionChangedSignal, [this] { scene_itemPositionChangedHandler(); });
    Globals::main().showScene3D(std::move(scene));
    // The scene behind can move while nothing on this layer changes, so such frames must be drawn
    // too. `destroy()` switches the saving on again.
    Globals::stage2D().setSkipUnchangedFrames(false);

    _hitArea = &add<Quad>(0, 0);
    _hitArea->setAlpha(0);
    listen<TouchEvent>(*_hitArea, TouchEvent::TOUCH, [this](const TouchEvent& touch) {
        // Until a first place is reported, touches do nothing. A touch 30 points to the right of
        // the item and 40 below it is exactly 50 away and still counts.
        if (touch.phase == TouchPhase::BEGAN && _itemPlace &&
            (touch.locationIn(*this) - *_itemPlace).length() <= CATCH_RADIUS) {
            itemTouched();
        }
    });
}

void ItemSceneScreen::collectItem() {
    // Tests and sets the flag in one step, so a second tap can't start another burst or send the
    // signal twice.
    if (!_scene || std::exchange(_collected, true)) {
        return;
    }
    _scene->hideItem();

    auto& burst = add<ItemCollectedParticleSystem>();
    burst.setPosition(_itemPlace.value_or(localBounds().center()));
    Globals::animationClock().add(burst);
    burst.start(BURST_DURATION);
    _burst = burst;

    Globals::animationClock().delayCall(*this, CELEBRATION_TIME, [this] { itemCollectedSignal.dispatch(); });
}

void ItemSceneScreen::draw() {
    if (!_scene) {
        return;
    }
    if (isInvalid(SIZE_FLAG)) {
        // The scene is measured in the layer's pixels, but the hit area in this screen's points.
        _scene->setSize(Globals::stage2D().viewPort().size());
        _hitArea->setSize(actualWidth(), actualHeight());
    }
    if (isInvalid(CAMERA_VISIBLE_FLAG)) {
        _scene->setBackgroundVisible(!_cameraVisible);
    }
}

void ItemSceneScreen::destroy() {
    // Unless another screen's scene has taken its place.
    if (_scene) {
        Globals::main().hideScene3D();
        Globals::stage2D().setSkipUnchangedFrames(true);
    }
}

void ItemSceneScreen::scene_itemPositionChangedHandler() {
    const Stage2D& layer = Globals::stage2D();
    const glm::dvec3& pixels = _scene->itemPositionOnScreen();
    // With a scale factor of 2 and a view port that starts at (0, 40), the pixel (200, 240)
    // becomes the point (100, 100).
    const Point place = (Point{pixels.x, pixels.y} - layer.viewPort().topLeft()) / layer.contentScaleFactor();
    // The limits keep a far place within reach without bringing it onto the screen: on a width of
    // 320, an x of 900 becomes 320, which a strict comparison with the width still finds outside.
    _itemPlace =
        Point{std::clamp(place.x, -actualWidth(), actualWidth()), std::clamp(place.y, -actualHeight(), actualHeight())};
    if (_burst) {
        _burst->setPosition(*_itemPlace);
    }
    itemMoved(*_itemPlace, pixels.z);
}

} // namespace qm
