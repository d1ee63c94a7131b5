#pragma once

#include "model/missions/ItemAnimationSettingsVO.h"
#include "model/missions/MissionItemVO.h"
#include "screens/mission/catch/ItemAnimator.h"
#include "screens/mission/catch/ItemPosition.h"
#include "screens/mission/catch/ItemScene.h"

namespace qm {

/// A mission's item floating on a sphere around the player: it spins, drifts along the sphere and pulses in size.
/// Nothing happens until it has both an item and settings.
class CatchItemGame final : public ItemScene {
public:
    void setItem(const MissionItemVO& item);
    void setAnimationSettings(const ItemAnimationSettingsVO& settings);
    void setCameraTransform(const glm::dmat4& transform) { camera().setTransform(transform); }

    void hideItem(double animationDuration = FADE_DURATION) override;
    void render() override;

    /// The edges of the view that the item is nearest to, when `itemPositionChangedSignal` is sent. A listener that
    /// finds the item on the screen writes that here, and the item then drifts more slowly in the next frame.
    ItemPosition itemPosition;

private:
    void placeItem();
    void moveItem();
    ItemPosition nearestEdges() const;

    std::optional<ItemAnimationSettingsVO> _settings;
    /// Radians.
    double _lon = 0;
    double _lat = 0;
    std::unique_ptr<ItemAnimator> _animator;
};

} // namespace qm
