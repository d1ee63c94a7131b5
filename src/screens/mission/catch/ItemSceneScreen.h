#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/navigation/Screen.h"

#include <optional>

namespace qm {

class ItemScene;

/// A see-through screen in front of an `ItemScene`, on which the player taps the item: what the catch and prize screens
/// have in common.
class ItemSceneScreen : public Screen {
public:
    static constexpr std::string_view CAMERA_VISIBLE_FLAG = "cameraVisible";

    /// Whether the camera's picture lies behind the scene. Without it the scene shows its sky.
    bool cameraVisible() const { return _cameraVisible; }
    void setCameraVisible(bool visible) { change(_cameraVisible, visible, CAMERA_VISIBLE_FLAG); }

    /// Sent once, a second after the item was collected.
    Signal<> itemCollectedSignal;

protected:
    /// Shows the scene behind the screen until the screen goes, and adds what takes the touches. Call it first in
    /// `initialize()`.
    void showScene(Owned<ItemScene> scene);
    /// Fades the item out in a burst of sparks. Later calls do nothing.
    void collectItem();
    bool isCollected() const { return _collected; }

    /// Runs in each frame with the item's place on the screen, and its depth.
    virtual void itemMoved(Point, double) {}
    /// Runs when a touch begins near the item.
    virtual void itemTouched() = 0;

    /// An override must call this one.
    void draw() override;

private:
    void destroy() override;
    void scene_itemPositionChangedHandler();

    Weak<ItemScene> _scene;
    DisplayObject* _hitArea = nullptr;
    Weak<DisplayObject> _burst;
    std::optional<Point> _itemPlace;
    bool _cameraVisible = false;
    bool _collected = false;
};

} // namespace qm
