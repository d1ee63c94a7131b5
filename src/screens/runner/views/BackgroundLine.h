#pragma once

#include "engine/ui/core/Control.h"

namespace qm {

class BackgroundLineVO;
class Image;
class ItemImage;

/// One parallax strip: a picture repeated side by side, with others scattered at random over the tiles near the view.
///
/// Tiles count down from 0, which at the start lies just left of the view: -1, -2 and so on follow to the right.
class BackgroundLine final : public Control {
public:
    static constexpr std::string_view DATA_FLAG = "data";
    static constexpr std::string_view SCROLL_X_FLAG = "scrollX";

    /// The record must outlive the line.
    explicit BackgroundLine(const BackgroundLineVO& data);

    const BackgroundLineVO& data() const { return _data; }
    /// The level's offset, 0 or negative. The line moves by its ratio of that.
    void setScrollX(double scrollX) { change(_scrollX, scrollX, SCROLL_X_FLAG); }
    /// The repeated picture.
    const Image& image() const { return _image; }

private:
    void draw() override;
    Extent arrange(const SizeLimits&) override { return _tileSize; }

    void applyData();
    void applyScroll();
    void scatter(int tile);
    const std::string& pickName();
    double pickScale(double y) const;

    const BackgroundLineVO& _data;
    Image& _image;
    double _scrollX = 0;
    Extent _tileSize;
    int _tileIndex = -1;
    const std::string* _lastName = nullptr;
    std::vector<ItemImage*> _scattered;
};

} // namespace qm
