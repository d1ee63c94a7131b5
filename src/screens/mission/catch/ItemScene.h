#pragma once

#include "base/lifetime/Weak.h"
#include "base/signals/Signal.h"
#include "engine/scene3d/View3D.h"

namespace qm {

/// A 3D view of one thing to catch, seen from the scene's origin: what the catch and prize scenes have in common.
class ItemScene : public View3D {
public:
    /// In seconds.
    static constexpr double FADE_DURATION = 0.3;

    ItemScene();

    /// Whether a sky stands in for the camera's picture.
    bool backgroundVisible() const { return hasSkyBox(); }
    void setBackgroundVisible(bool visible);

    double itemAlpha() const { return _itemAlpha; }
    void setItemAlpha(double alpha);
    /// Stops the item where it is, and fades it out.
    virtual void hideItem(double animationDuration = FADE_DURATION);

    /// The item's centre in the last frame: x and y in the view's pixels, and as z its depth.
    const glm::dvec3& itemPositionOnScreen() const { return _itemPositionOnScreen; }
    /// Sent in each frame in which there is an item, once `itemPositionOnScreen()` is up to date.
    Signal<> itemPositionChangedSignal;

protected:
    /// Shows a mesh of the library in place of the earlier item. One that is missing is logged.
    void showItem(std::string_view meshName);
    /// Null while there is no item.
    MeshNode* itemNode() const { return _itemNode.get(); }
    bool isAnimationEnabled() const { return _animationEnabled; }
    void reportItemPosition();

private:
    Weak<MeshNode> _itemNode;
    double _itemAlpha = 1;
    bool _animationEnabled = true;
    glm::dvec3 _itemPositionOnScreen{};
};

} // namespace qm
