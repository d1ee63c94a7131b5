/*
 * Keeps a tree of display objects: a sprite owns its children in a list ordered from back to
 * front, and each child points back to its parent. insert and release change both sides together,
 * then bring the child's stage into line with its parent's. Hooks run along the way and may change
 * the list again, so the code checks its state after them.
 */
#include "engine/display/Sprite.h"

#include "engine/gpu/Renderer.h"

#include <algorithm>

namespace qm {

Sprite::~Sprite() {
    // Only a sprite that was never disposed still has children, and they must not call back into it now.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void Sprite::removeChildren() {
    // Looks at the list afresh each time, since the hooks that release runs may change it.
    while (!_children.empty()) {
        release(*_children.back()).reset();
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    // Searches from the end, which finds the last child at once for removeChildren. The result is
    // -1 for an object that is not a child.
    int index = numChildren() - 1;
    while (index >= 0 && _children[index].get() != &child) {
        --index;
    }
    return index;
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    // The index is the place the child has afterwards: moving A to 2 in A, B, C gives B, C, A.
    const int to = std::clamp(index, 0, numChildren() - 1);
    if (to != from) {
        Owned<DisplayObject> moved = std::move(_children[from]);
        _children.erase(_children.begin() + from);
        _children.insert(_children.begin() + to, std::move(moved));
        childListChanged();
    }
}

// Climbs the parent links, so a sprite also contains itself.
bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* link = &object;
    while (link && link != this) {
        link = link->_parent;
    }
    return link == this;
}

void Sprite::setClipRect(const std::optional<Rectangle>& clipRect) {
    if (std::exchange(_clipRect, clipRect) != clipRect) {
        requireRedraw();
    }
}

Rectangle Sprite::localBounds() const {
    if (_children.empty()) {
        return {};
    }
    // Begins with the first child, because uniting with an empty rectangle at the origin could
    // stretch the area.
    Rectangle area = _children.front()->bounds();
    for (const auto& child : children().subspan(1)) {
        area = area.united(child->bounds());
    }
    return area;
}

DisplayObject* Sprite::hitTest(Point point) {
    if (!visible() || !touchable() || (_clipRect && !_clipRect->contains(point))) {
        return nullptr;
    }
    // Goes from front to back, so the child drawn on top wins. The point is converted into each
    // child's own coordinates first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().transform(point))) {
            return hit;
        }
    }
    return nullptr;
}

DisplayObject* Sprite::hitChildOrSelf(Point point) {
    // Naming the class bypasses virtual dispatch, so an override of hitTest can call this without
    // recursing.
    DisplayObject* const child = Sprite::hitTest(point);
    return child ? child : DisplayObject::hitTest(point);
}

void Sprite::render(Renderer& renderer) {
    if (_clipRect) {
        renderer.clipTo(*_clipRect);
    }
    for (const auto& child : _children) {
        child->drawOn(renderer);
    }
}

void Sprite::insert(Owned<DisplayObject> child, int index) {
    if (disposed() || child->disposed()) {
        return;
    }
    DisplayObject& added = *child;
    added._parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    childListChanged();
    childAdded(added);
    // The hook may have taken the child out again or given it to another parent; its stage is then
    // no longer this sprite's concern.
    if (added._parent == this) {
        updateStageOf(added);
    }
}

Owned<DisplayObject> Sprite::release(DisplayObject& child) {
    const int index = childIndex(child);
    if (index < 0) {
        return nullptr;
    }
    // Holds the child through the hooks below, which run when the list and the parent link no
    // longer know it.
    Owned<DisplayObject> released = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    childListChanged();
    child.leaveStage();
    if (!disposed()) {
        childRemoved(child);
    }
    return released;
}

void Sprite::childListChanged() {
    // Lets updateChildrenStage notice that a hook changed the list while it was walking it.
    ++_childListRevision;
    requireRedraw();
}

void Sprite::updateStageOf(DisplayObject& child) {
    if (!_stage) {
        child.leaveStage();
    } else if (!child._stage) {
        child.joinStage(*_stage);
    }
}

void Sprite::updateChildrenStage() {
    for (std::size_t index = 0; index < _children.size();) {
        const std::uint64_t before = _childListRevision;
        updateStageOf(*_children[index]);
        // When a hook has changed the list, start again: the children already done are passed over.
        index = _childListRevision == before ? index + 1 : 0;
    }
}

} // namespace qm
