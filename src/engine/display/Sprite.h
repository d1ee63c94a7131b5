#pragma once

#include "engine/display/DisplayObject.h"

#include <span>
#include <vector>

namespace qm {

/// A display object that holds others, and owns them. The first child is drawn at the back.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a child, in front of the others: `auto& icon = add<Image>(texture);`
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return addChild(makeOwned<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    T& addChild(Owned<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    /// An index outside the list stands for its nearer end.
    template <class T>
    T& addChildAt(Owned<T> child, int index) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }

    /// `detach()` that keeps the child's type. Gives null for an object that is not a child of this one.
    template <class T>
    [[nodiscard]] Owned<T> detachChild(T& child) {
        return Owned<T>(static_cast<T*>(release(child).release()));
    }

    /// Disposes all children.
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObject& childAt(int index) const { return *_children.at(index); }
    /// Valid until a child is added, moved or removed.
    std::span<const Owned<DisplayObject>> children() const { return _children; }
    /// -1 for an object that is not a child.
    int childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    /// Whether the object is this one or a descendant.
    bool contains(const DisplayObject& object) const;

    /// Outside this rectangle of its own coordinates the sprite is neither drawn nor touched. On the screen the cut is
    /// always upright.
    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(const std::optional<Rectangle>& clipRect);

    /// Around all children, the hidden ones included.
    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point point) override;

protected:
    void render(Renderer& renderer) override;

    /// For the `hitTest` of a sprite that takes the touches which fall between its children.
    DisplayObject* hitChildOrSelf(Point point);

    /// Run when a child has been put into the list, before it joins the stage, and when one has been taken out, for
    /// whatever reason. Neither runs once the sprite is disposed.
    virtual void childAdded(DisplayObject&) {}
    virtual void childRemoved(DisplayObject&) {}

private:
    friend class DisplayObject;

    void insert(Owned<DisplayObject> child, int index);
    Owned<DisplayObject> release(DisplayObject& child);
    void childListChanged();
    void updateStageOf(DisplayObject& child);
    void updateChildrenStage() final;
    void disposeChildren() final { removeChildren(); }

    std::vector<Owned<DisplayObject>> _children;
    std::uint64_t _childListRevision = 0;
    std::optional<Rectangle> _clipRect;
};

} // namespace qm
