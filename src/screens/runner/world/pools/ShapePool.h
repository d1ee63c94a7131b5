#pragma once

#include "base/utils/ObjectPool.h"
#include "engine/physics/Circle.h"
#include "engine/physics/Polygon.h"

#include <memory>

namespace qm {

/// Hands out copies of the shapes of level items, in shapes that earlier placements have given back.
template <class Kind>
class ShapePool final : public ObjectPool<std::shared_ptr<Kind>> {
public:
    std::shared_ptr<Kind> get(const Kind& prototype) {
        std::shared_ptr<Kind> shape = this->reuseOr([] { return std::make_shared<Kind>(); });
        *shape = prototype;
        return shape;
    }

    void put(std::shared_ptr<Kind> shape) { this->keep(std::move(shape)); }
};

using CirclePool = ShapePool<Circle>;
using PolygonPool = ShapePool<Polygon>;

} // namespace qm
