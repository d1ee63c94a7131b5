#pragma once

#include "engine/ui/core/Control.h"
#include "engine/ui/core/Skin.h"
#include "engine/ui/layout/AnchorLayout.h"
#include "engine/ui/layout/LinearLayouts.h"
#include "engine/ui/layout/TiledRowsLayout.h"

#include <variant>

namespace qm {

/// A control that lays its children out, by their anchors unless it is given another layout:
///
///     setLayout(VerticalLayout{.gap = 10, .horizontalAlign = HorizontalAlign::CENTER});
///
/// Any display object may be a child, but only controls have layout data and tell the group when their size changes.
/// An empty group serves as a spacer. A group that stands directly on the stage fills it.
class LayoutGroup : public Control {
public:
    using Layout = std::variant<AnchorLayout, VerticalLayout, HorizontalLayout, TiledRowsLayout>;

    void setLayout(const Layout& layout);
    /// Stretched over the whole group, behind the children. A group is at least as large as its skin.
    void setBackgroundSkin(Owned<DisplayObject> skin);

    /// Makes a control a child, with its layout data: `auto& logo = place<Logo>({.top = 20, .horizontalCenter = 0});`
    template <class T, class... Arguments>
    T& place(const Placement& layoutData, Arguments&&... arguments) {
        Owned<T> child = makeOwned<T>(std::forward<Arguments>(arguments)...);
        child->setLayoutData(layoutData);
        return addChild(std::move(child));
    }

protected:
    Extent arrange(const SizeLimits& limits) override;
    /// Takes the size of the stage that the group is on, and follows it.
    void fillStage();
    void addedToStage() override;
    void childAdded(DisplayObject&) override { invalidate(LAYOUT_FLAG); }
    void childRemoved(DisplayObject&) override { invalidate(LAYOUT_FLAG); }

private:
    Layout _layout;
    Skin _background;
};

} // namespace qm
