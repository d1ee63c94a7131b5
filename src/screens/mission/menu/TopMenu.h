#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/core/Control.h"

#include <functional>

namespace qm {

class BackButton;
class Label;
class LayoutGroup;
class MissionItemRenderer;
class MissionVO;
class ParticleSystem;
struct MissionItemVO;

/// The wooden board that hangs over a mission: a slot for each item, and under them the back button and the mission's
/// name. Its owner pulls it down to show the slots.
class TopMenu final : public Control {
public:
    /// Dispatched on a tap on the bare board or on the name.
    static constexpr std::string_view SELECT = "select";

    /// The back button sends the signal, which must outlive the menu.
    explicit TopMenu(const Signal<>& goBackSignal);

    /// Shows the mission's name, and its items as they are now.
    void setMission(const MissionVO& mission);
    void setItemsAlpha(double alpha);

    /// Fills the item's slot, with sparks for a third of the duration, and calls the handler after all of it. A second
    /// call takes the place of one that is under way.
    void itemCollected(const MissionItemVO& item, double seconds, std::function<void()> handler = {});

private:
    void arranged() override;
    void playBurst(const MissionItemRenderer& slot, double seconds);

    DisplayObject& _background;
    LayoutGroup& _itemsGroup;
    BackButton& _backButton;
    Label& _label;
    std::vector<MissionItemRenderer*> _slots;
    Weak<ParticleSystem> _particleSystem;
    Subscription _delayedCall;
};

} // namespace qm
