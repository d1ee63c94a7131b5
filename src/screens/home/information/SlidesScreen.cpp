/*
 * Fills a sideways scroller with a page for each slide and keeps a row of dots in step with it. A
 * change of slides makes draw() rebuild the pages, while a change of size merely adjusts their
 * width. Pictures load from the front: createPages() starts the loading and the scroll signal
 * carries it on, with _loadedCount marking the first page still empty.
 */
#include "screens/home/information/SlidesScreen.h"

#include "engine/display/Quad.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/PageIndicator.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "services/assets/Assets.h"
#include "widgets/Corners.h"
#include "widgets/LayoutData.h"
#include "widgets/buttons/BackButton.h"

namespace qm {

void SlidesScreen::initialize() {
    setBackgroundSkin(makeOwned<Quad>(1, 1, _look.backgroundColor));

    _container = &place<ScrollContainer>(LayoutData::ANCHOR_FILL_PARENT, Axis::X);
    _container->setSnapToPages(true);
    listen(_container->scrollSignal, [this] { loadPagesNearView(); });
    listen(*_container, Scroller::SCROLL_COMPLETE, [this] { _indicator->setSelectedIndex(_container->pageIndex()); });

    _indicator = &place<PageIndicator>({.bottom = _look.indicatorMargin, .horizontalCenter = 0},
                                       Assets::getTexture(TextureName::PAGE_INDICATOR_DOT),
                                       Assets::getTexture(TextureName::PAGE_INDICATOR_SELECTED_DOT));
    _indicator->setTouchable(false);
    place<BackButton>(Corners::TOP_LEFT);
}

void SlidesScreen::draw() {
    if (isInvalid(SLIDES_FLAG)) {
        createPages();
    }
    if (isInvalid(SLIDES_FLAG) || isInvalid(SIZE_FLAG)) {
        // New pages need the width as much as old ones do after a resize, hence both flags.
        for (ImageLoader* page : _pages) {
            page->setWidth(actualWidth());
        }
    }
}

void SlidesScreen::createPages() {
    _container->content().removeChildren();
    _pages.clear();
    while (_pages.size() < _slides.size()) {
        _pages.push_back(&_container->content().add<ImageLoader>());
        _pages.back()->setAlign(HorizontalAlign::CENTER, _look.pictureAlign);
    }
    _indicator->setPageCount(static_cast<int>(_pages.size()));
    _indicator->setVisible(_pages.size() > 1);
    // Back to zero before the loading, or the new pages would pass for ones already filled.
    _loadedCount = 0;
    loadPagesNearView();
}

void SlidesScreen::loadPagesNearView() {
    // Decoding every picture at once would hold up the screen's entrance; one page ahead is enough.
    const std::size_t wanted = std::min(_pages.size(), static_cast<std::size_t>(_container->pageIndex()) + 2);
    // With five slides, page 0 asks for two pictures and page 3 for all five. Swiping back loads
    // nothing, as the count does not fall.
    for (; _loadedCount < wanted; ++_loadedCount) {
        _pages[_loadedCount]->load(_slides[_loadedCount], Assets::scale());
    }
}

} // namespace qm
