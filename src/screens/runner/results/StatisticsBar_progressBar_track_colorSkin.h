#pragma once

#include "base/graphics/Color.h"
#include "engine/display/Sprite.h"

namespace qm {

class Image;

/// The fill of a statistics bar: a tinted strip with a shine, set in from the bar's edges. Only its width can be set,
/// and it hides while that is too small for its rounded ends.
class StatisticsBar_progressBar_track_colorSkin final : public Sprite {
public:
    StatisticsBar_progressBar_track_colorSkin();

    Color color() const;
    void setColor(Color color);

    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double) override {}

private:
    Image& _strip;
    Image& _shine;
};

} // namespace qm
