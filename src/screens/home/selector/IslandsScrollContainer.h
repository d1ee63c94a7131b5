#pragma once

#include "base/lifetime/Weak.h"
#include "engine/ui/scrolling/SpinnerList.h"
#include "screens/home/selector/IslandItemRenderer.h"

namespace qm {

/// The carousel, whose renderers are all `IslandItemRenderer`s. An island shrinks as it leaves the middle.
class IslandsScrollContainer final : public SpinnerList {
public:
    IslandsScrollContainer();

    /// Visits the islands in view; the others have no renderer.
    void iterateIslands(const std::function<void(IslandItemRenderer&)>& visit) const;
    /// The island last seen near the middle. Null once that one has left the view, until another comes.
    IslandItemRenderer* centerIsland() const { return _centerIsland.get(); }

private:
    void showPosition() override;

    Weak<IslandItemRenderer> _centerIsland;
};

} // namespace qm
