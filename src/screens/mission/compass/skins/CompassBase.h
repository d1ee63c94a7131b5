#pragma once

#include "base/utils/GeometryUtils.h"
#include "engine/ui/controls/LayoutGroup.h"
#include "screens/mission/compass/skins/ICompass.h"

namespace qm {

class Image;
class ImageLoader;
class MovieClip;

/// What the themed compasses share: an angle that turns smoothly. A skin adds its pictures, and turns those that point.
class CompassBase : public LayoutGroup, public ICompass {
public:
    static constexpr std::string_view ARROW_ROTATION_FLAG = "arrowRotation";
    /// The forward sector reaches clockwise from `LIMIT_MAX` over 0 to `LIMIT_MIN`.
    static constexpr double LIMIT_MIN = GeometryUtils::degreesToRadians(70);
    static constexpr double LIMIT_MAX = GeometryUtils::degreesToRadians(290);

    /// The angle shown, from 0 up to a whole turn.
    double arrowRotation() const { return _arrowRotation; }
    void setArrowRotation(double angle, double duration = TURN_DURATION) override;
    /// Whether an angle outside the forward sector is shown as the sector's nearer edge. On at first.
    void setRestrict(bool restrict) { _restrict = restrict; }

protected:
    CompassBase() = default;
    /// Begins with a picture that covers the whole skin.
    explicit CompassBase(std::string_view background, VerticalAlign align = VerticalAlign::MIDDLE);

    /// Turns the pictures that point.
    virtual void commitArrowRotation(double angle) = 0;
    virtual bool obeysRestrict() const { return true; }

    /// A picture that covers the whole skin.
    ImageLoader& addCover(std::string_view textureName);
    Image& addImage(std::string_view textureName);
    /// A clip that plays, with its pivot in its middle.
    MovieClip& addClip(std::string_view texturePrefix, double fps);
    /// The scale, 1 at most, at which a length stays within a limit.
    static double scaleWithin(double length, double limit) { return length > limit ? limit / length : 1; }

    void draw() override;

private:
    void showAngle(double angle);

    double _arrowRotation = 0;
    bool _restrict = true;
};

} // namespace qm
