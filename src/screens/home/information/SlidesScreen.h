#pragma once

#include "base/graphics/Color.h"
#include "engine/ui/navigation/Screen.h"

#include <filesystem>

namespace qm {

class ImageLoader;
class PageIndicator;
class ScrollContainer;

/// Pictures to swipe through, one to a page, with a row of dots when there are several.
class SlidesScreen : public Screen {
public:
    static constexpr std::string_view SLIDES_FLAG = "slides";

    /// The picture files. One that cannot be read leaves its page empty.
    const std::vector<std::filesystem::path>& slides() const { return _slides; }
    void setSlides(const std::vector<std::filesystem::path>& slides) { change(_slides, slides, SLIDES_FLAG); }

protected:
    struct Look {
        Color backgroundColor;
        VerticalAlign pictureAlign;
        /// Between the dots and the bottom edge.
        double indicatorMargin;
    };

    explicit SlidesScreen(const Look& look) : _look(look) {}

    void initialize() override;
    void draw() override;

private:
    void createPages();
    void loadPagesNearView();

    Look _look;
    std::vector<std::filesystem::path> _slides;
    std::vector<ImageLoader*> _pages;
    std::size_t _loadedCount = 0;
    ScrollContainer* _container = nullptr;
    PageIndicator* _indicator = nullptr;
};

} // namespace qm
