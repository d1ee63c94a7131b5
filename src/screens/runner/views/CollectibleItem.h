#pragma once

#include "screens/runner/views/CollectibleView.h"

namespace qm {

class CollectibleItemBonus;
class RunnerGameItemVO;

/// The icon of a collectible. Picked up, it plays its sound and gives way to a score or a picture that floats off.
class CollectibleItem final : public CollectibleView {
public:
    /// The item must outlive the view's use.
    void setData(const RunnerGameItemVO& data);

    void playDestroyEffect() override;
    void release() override;

private:
    void raise(DisplayObject& bonus);

    const RunnerGameItemVO* _data = nullptr;
    // One of them at most, and only during the effect.
    Image* _bonusPicture = nullptr;
    CollectibleItemBonus* _bonusScore = nullptr;
};

} // namespace qm
