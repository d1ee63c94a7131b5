/*
 * Hands a group's children to the chosen layout and stretches the background skin over the
 * resulting size. Groups placed directly on the stage also follow its size.
 */
#include "engine/ui/controls/LayoutGroup.h"

#include "engine/display/Stage.h"

namespace qm {

void LayoutGroup::setLayout(const Layout& layout) {
    _layout = layout;
    invalidate(LAYOUT_FLAG);
}

void LayoutGroup::setBackgroundSkin(Owned<DisplayObject> skin) {
    _background.replace(std::move(skin), *this, 0);
}

Extent LayoutGroup::arrange(const SizeLimits& limits) {
    std::vector<LayoutItem> items;
    for (const auto& child : children()) {
        // A child that is no control cannot opt out and is always laid out. The skin is a child
        // too, but is skipped because it is sized afterwards.
        const auto* control = dynamic_cast<const Control*>(child.get());
        if (child.get() != _background.get() && (!control || control->includeInLayout())) {
            items.emplace_back(*child);
        }
    }
    SizeLimits room = limits;
    // Raising the minimum lets the layout place children within at least the skin's natural size.
    room.minimum = covering(limits.minimum, _background.naturalSize());
    const Extent wanted = std::visit([&](const auto& layout) { return layout.arrange(items, room); }, _layout);

    const Extent size = room.resolve(wanted);
    _background.cover({0, 0, size.width, size.height});
    return covering(wanted, _background.naturalSize());
}

void LayoutGroup::fillStage() {
    const auto resize = [this, &root = *stage()] { setSize(root.stageWidth(), root.stageHeight()); };
    listen(stage()->resizeSignal, resize);
    // The size is also set right away, without waiting for the first signal.
    resize();
}

void LayoutGroup::addedToStage() {
    if (parent() == stage()) {
        fillStage();
    }
    Control::addedToStage();
}

} // namespace qm
