#pragma once

#include "base/context/Context.h"
#include "engine/display/Stage2D.h"
#include "services/IDisplayLayers.h"

namespace qm {

/// The 2D layer behind the screens and the 3D view, with a context of its own. The main layer advances and draws it.
class BackgroundLayer final : public Owner {
public:
    BackgroundLayer(Stage2D& mainLayer, Context& mainContext, IDisplayLayers::RootFactory createRoot);

    Stage2D& layer() { return _layer; }

private:
    void onDispose() override;

    Context _context;
    Stage2D _layer;
};

} // namespace qm
