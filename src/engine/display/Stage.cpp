/*
 * Makes the stage its own root and announces a size only when it changes.
 */
#include "engine/display/Stage.h"

namespace qm {

Stage::Stage(Stage2D& layer) : _layer(layer) {
    _stage = this;
}

void Stage::setStageSize(Point size) {
    if (std::exchange(_size, size) != size) {
        requireRedraw();
        resizeSignal.dispatch();
    }
}

} // namespace qm
