#pragma once

#include "base/context/Injector.h"
#include "engine/display/DisplayObject.h"

namespace qm {

class MeshLibrary;
class View3D;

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

    /// Shows a 3D view between that layer and the screens, in place of an earlier one. It is drawn only when the main
    /// layer is, so whoever shows it switches the skipping of unchanged frames off.
    virtual void showScene3D(Owned<View3D> view) = 0;
    /// Disposes the 3D view, if there is one.
    virtual void hideScene3D() = 0;
    /// Null while none is shown.
    virtual View3D* scene3D() const = 0;
    /// The meshes that are loaded for the 3D views.
    virtual MeshLibrary& meshLibrary() = 0;
};

} // namespace qm
