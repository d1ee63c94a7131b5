#pragma once

#include "engine/ui/core/Control.h"
#include "engine/ui/core/Skin.h"

namespace qm {

/// Shows a value as a fill that grows from the left over a background. It is as large as its background skin.
class ProgressBar : public Control {
public:
    double value() const { return _value; }
    /// Shown as far as the range allows; NaN shows as the minimum.
    virtual void setValue(double value);
    /// From 0 to 1 by default.
    void setRange(double minimum, double maximum);

    void setBackgroundSkin(Owned<DisplayObject> skin);
    /// The bar sets its width and height.
    void setFillSkin(Owned<DisplayObject> skin);

protected:
    Extent arrange(const SizeLimits& limits) override;

private:
    void showValue(Extent size);

    double _value = 0;
    double _minimum = 0;
    double _maximum = 1;
    Skin _background;
    Skin _fill;
};

} // namespace qm
