#include "screens/home/selector/IslandsScrollContainer.h"

#include "screens/home/selector/IslandData.h"

namespace qm {
namespace {

constexpr double GAP = -25;
/// What an island has lost of its size at the edge of the list.
constexpr double EDGE_SHRINKAGE = 0.25;
/// An island larger than this is the one in the middle.
constexpr double CENTER_SCALE = 0.9;

} // namespace

IslandsScrollContainer::IslandsScrollContainer() : SpinnerList({IslandData::WIDTH, IslandData::HEIGHT}, GAP) {}

void IslandsScrollContainer::iterateIslands(const std::function<void(IslandItemRenderer&)>& visit) const {
    for (Control* renderer : renderers()) {
        visit(static_cast<IslandItemRenderer&>(*renderer));
    }
}

void IslandsScrollContainer::showPosition() {
    SpinnerList::showPosition();
    const double half = actualWidth() / 2;
    iterateIslands([&](IslandItemRenderer& island) {
        const double distance = std::abs(island.bounds().center().x - half);
        island.setImageScale(1 - EDGE_SHRINKAGE * (distance < half ? distance / half : 1));
        if (island.imageScale() > CENTER_SCALE) {
            _centerIsland = island;
        }
    });
}

} // namespace qm
