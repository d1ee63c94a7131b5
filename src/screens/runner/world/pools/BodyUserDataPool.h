#pragma once

#include "base/utils/ObjectPool.h"
#include "screens/runner/world/BodyUserData.h"

namespace qm {

/// The records of item bodies. There is one pool for the whole app, and a world empties it when it ends.
class BodyUserDataPool final : public ObjectPool<std::unique_ptr<BodyUserData>> {
public:
    static BodyUserDataPool& instance() {
        static BodyUserDataPool pool;
        return pool;
    }

    std::unique_ptr<BodyUserData> get() {
        return reuseOr([] { return std::make_unique<BodyUserData>(); });
    }

    void put(std::unique_ptr<BodyUserData> record) {
        *record = {};
        keep(std::move(record));
    }
};

} // namespace qm
