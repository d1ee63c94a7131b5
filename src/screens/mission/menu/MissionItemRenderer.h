#pragma once

#include "engine/ui/core/Control.h"
#include "model/missions/MissionItemId.h"

namespace qm {

class Image;
struct MissionItemVO;

/// One item's slot on the top menu: its outline until it is collected, then its picture with a slanted shadow.
class MissionItemRenderer final : public Control {
public:
    MissionItemRenderer(const MissionItemVO& item, bool collected);

    MissionItemId itemId() const { return _itemId; }
    void setCollected(bool collected);

private:
    MissionItemId _itemId;
    Image& _shadow;
    Image& _icon;
    Image& _outline;
};

} // namespace qm
