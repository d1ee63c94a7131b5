#pragma once

#include "engine/physics/Body.h"

namespace qm {

class DisplayObject;
class RunnerGameItemVO;
class Sprite;

/// Hangs on every body of the runner's world, and links it to what it stands for. The world's layers own the views.
struct BodyUserData final : Body::UserData {
    static BodyUserData& of(const Body& body) { return static_cast<BodyUserData&>(*body.userData); }

    template <class Visitor>
    void forEachView(Visitor visit) const {
        for (Sprite* view : {displayFront, displayBack}) {
            if (view) {
                visit(*view);
            }
        }
    }

    /// Null for the hero.
    const RunnerGameItemVO* data = nullptr;
    /// The hero's clip.
    DisplayObject* display = nullptr;
    /// An item's views, in front of the hero and behind him. It may lack either.
    Sprite* displayFront = nullptr;
    Sprite* displayBack = nullptr;
};

} // namespace qm
