/*
 * Draws a value as a share of a range by stretching the fill skin over that part of the bar. New
 * numbers resize the fill at once, while a new skin waits for the next layout.
 */
#include "engine/ui/controls/ProgressBar.h"

namespace qm {

void ProgressBar::setValue(double value) {
    _value = value;
    showValue(actualSize());
}

void ProgressBar::setRange(double minimum, double maximum) {
    _minimum = minimum;
    _maximum = maximum;
    showValue(actualSize());
}

void ProgressBar::setBackgroundSkin(Owned<DisplayObject> skin) {
    _background.replace(std::move(skin), *this, 0);
    invalidate(LAYOUT_FLAG);
}

void ProgressBar::setFillSkin(Owned<DisplayObject> skin) {
    _fill.replace(std::move(skin), *this, numChildren());
    invalidate(LAYOUT_FLAG);
}

Extent ProgressBar::arrange(const SizeLimits& limits) {
    const Extent wanted = _background.get() ? _background.naturalSize() : _fill.naturalSize();
    const Extent size = limits.resolve(wanted);
    _background.cover({0, 0, size.width, size.height});
    showValue(size);
    return wanted;
}

void ProgressBar::showValue(Extent size) {
    // In a range of 0 to 200 a value of 50 fills a quarter. NaN fails the comparison and so gives
    // 0.
    const double share = _value > _minimum ? std::min((_value - _minimum) / (_maximum - _minimum), 1.0) : 0;
    _fill.cover({0, 0, share * size.width, size.height});
}

} // namespace qm
