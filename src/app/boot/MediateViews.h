#pragma once

#include "base/context/Context.h"
#include "engine/display/Stage2D.h"

namespace qm {

/// Has the context give a mediator to each of its views that joins the layer.
inline void mediateViews(Stage2D& layer, Context& context) {
    context.listen(layer.stage().objectAddedSignal, [&context](DisplayObject& view) { context.viewAdded(view); });
    context.listen(layer.stage().objectRemovedSignal, [&context](DisplayObject& view) { context.viewRemoved(view); });
}

} // namespace qm
