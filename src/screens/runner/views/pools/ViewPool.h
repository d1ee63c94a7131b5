#pragma once

#include "base/utils/ObjectPool.h"
#include "engine/display/DisplayObject.h"

namespace qm {

/// The base of the runner's pools of display objects. There is one of each for the whole app, and a world empties them
/// when it ends. A view is put back after it has left its parent and its tweens have ended.
template <class Pool, class View>
class ViewPool : public ObjectPool<Owned<View>> {
public:
    static Pool& instance() {
        static Pool pool;
        return pool;
    }

    Owned<View> get() { return this->reuseOr(makeOwned<View>); }

    void put(Owned<View> view) {
        view->setPosition(0, 0);
        view->setRotation(0);
        view->setScale(1);
        view->setAlpha(1);
        view->setVisible(true);
        this->keep(std::move(view));
    }
};

} // namespace qm
