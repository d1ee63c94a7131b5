#pragma once

#include "screens/runner/views/CollectibleView.h"

namespace qm {

class RunnerGameItemVO;

/// The glow of a collectible, behind the hero. It vanishes the moment the item is picked up.
class CollectibleItemHighlight final : public CollectibleView {
public:
    void setData(const RunnerGameItemVO& data);

    void playDestroyEffect() override { release(); }
    void release() override;
};

} // namespace qm
