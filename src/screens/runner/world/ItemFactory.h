#pragma once

#include "screens/runner/world/BodyUserData.h"
#include "screens/runner/world/pools/ShapePool.h"

#include <string>

namespace qm {

/// Makes the body and the views of each placed item out of the pools, and takes them apart again.
class ItemFactory {
public:
    /// The views go into these layers, behind the hero and in front of him.
    ItemFactory(Sprite& backContainer, Sprite& frontContainer)
        : _backContainer(backContainer), _frontContainer(frontContainer) {}

    /// The body stands at the item's place in its pattern. Its views are on top of their layers, hidden.
    std::unique_ptr<Body> buildPhysicsBody(const RunnerGameItemVO& item);
    /// Its views are the caller's to release, before or after.
    void releaseBody(std::unique_ptr<Body> body);
    static void releaseDisplayObject(Sprite& view);

    /// Lets the views of a picked-up item take their leave, above all other items.
    void playPickup(const BodyUserData& record);

    /// How many objects wait in each pool.
    std::string getPoolStats() const;
    void emptyPools();

private:
    std::shared_ptr<BodyShape> copyOf(const BodyShape& prototype);
    void buildViews(BodyUserData& record);

    Sprite& _backContainer;
    Sprite& _frontContainer;
    CirclePool _circlePool;
    PolygonPool _polygonPool;
};

} // namespace qm
