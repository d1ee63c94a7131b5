/*
 * Adds the finished parts to the fraction of the current one, and sends that total whenever the
 * fraction is set.
 */
#include "base/progress/ProgressVO.h"

namespace qm {

double ProgressVO::totalProgress() const {
    // With 4 parts, 1 behind and the current one at 0.5, this gives 1.5 / 4 = 0.375.
    return partsCount > 0 ? (_partIndex + _currentPartProgress) / partsCount : 0;
}

void ProgressVO::setCurrentPartProgress(double progress) {
    _currentPartProgress = progress;
    dispatchEvent(ProgressChangeEvent(totalProgress()));
}

void ProgressVO::startNextPart() {
    if (_partIndex < partsCount) {
        ++_partIndex;
        setCurrentPartProgress(0);
    }
}

void ProgressVO::reset() {
    partsCount = 1;
    currentPartName.clear();
    _partIndex = 0;
    _currentPartProgress = 0;
}

} // namespace qm
