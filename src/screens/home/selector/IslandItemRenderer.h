#pragma once

#include "engine/ui/core/Control.h"

#include <memory>

namespace qm {

class Image;
class MissionVO;
class TouchEvent;

/// One mission's island, the size of a slot. It lights up under a finger and dispatches `Event::TRIGGERED` on a tap,
/// locked or not.
class IslandItemRenderer final : public Control {
public:
    static constexpr std::string_view WHITE_TINT_FLAG = "whiteTint";
    static constexpr std::string_view ISLAND_BRIGHTNESS_FLAG = "islandBrightness";
    static constexpr std::string_view LOCKED_FLAG = "locked";

    explicit IslandItemRenderer(std::shared_ptr<MissionVO> mission);

    const std::shared_ptr<MissionVO>& mission() const { return _mission; }

    /// A locked island is a black shape in a glow, under a padlock.
    bool locked() const { return _locked; }
    void setLocked(bool locked) { change(_locked, locked, LOCKED_FLAG); }

    /// Scales the pictures about the slot's middle; the slot keeps its size.
    double imageScale() const { return _imageScale; }
    void setImageScale(double scale);

    /// From 0 to 1, which paints everything white.
    double whiteTint() const { return _whiteTint; }
    void setWhiteTint(double tint) { change(_whiteTint, tint, WHITE_TINT_FLAG); }

    /// Of the island's picture alone: -1 is black and 1 white.
    double islandBrightness() const { return _islandBrightness; }
    void setIslandBrightness(double brightness) { change(_islandBrightness, brightness, ISLAND_BRIGHTNESS_FLAG); }

private:
    void draw() override;
    void arrangePictures();
    double restingBrightness() const { return _locked ? -1 : 0; }
    void touchHandler(const TouchEvent& touch);

    std::shared_ptr<MissionVO> _mission;
    bool _locked = false;
    double _imageScale = 1;
    double _whiteTint = 0;
    double _islandBrightness = 0;
    Subscription _brightnessTween;

    Sprite& _pictures;
    Image& _highlight;
    Image& _lockBackground;
    Image& _island;
    Image& _lockForeground;
};

} // namespace qm
