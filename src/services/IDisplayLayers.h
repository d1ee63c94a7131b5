#pragma once

#include "base/context/Injector.h"
#include "engine/display/DisplayObject.h"

namespace qm {

/// What a screen may ask for behind itself. Screens reach it through `Globals::main()`.
class IDisplayLayers {
public:
    using RootFactory = Owned<DisplayObject> (*)(Injector&);

    virtual ~IDisplayLayers() = default;

    /// Starts a second 2D layer at the very back, in place of an earlier one. Its root view is built by the layer's own
    /// context.
    template <class Root>
    void showBackgroundStage2D() {
        showBackgroundStage2D(
            [](Injector& injector) { return Owned<DisplayObject>(injector.create<Root>().release()); });
    }
    virtual void showBackgroundStage2D(RootFactory createRoot) = 0;
    /// Does nothing when there is no such layer.
    virtual void hideBackgroundStage2D() = 0;
};

} // namespace qm
