#pragma once

#include "base/lifetime/Subscription.h"
#include "screens/mission/catch/ItemAnimator.h"

namespace qm {

/// Has an item shrink and grow again without end, at a pace that is drawn at the start.
class ScaleAnimator final : public ItemAnimator {
public:
    /// The duration is that of one way, in seconds.
    ScaleAnimator(double duration, double minScale, double maxScale)
        : _duration(duration), _minScale(minScale), _maxScale(maxScale) {}
    ~ScaleAnimator() override { stop(); }

    void start(MeshNode& item) override;
    void stop() override { _tween.cancel(); }

private:
    void animate(MeshNode& item, bool shrinks);

    double _duration;
    double _minScale;
    double _maxScale;
    int _transitionIndex = 0;
    Subscription _tween;
};

} // namespace qm
