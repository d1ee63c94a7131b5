/*
 * Places children by their distances to the container's edges or middle, or to siblings. A pass
 * visits each child once, siblings it depends on first, then sizes it, places it along the axes
 * whose container length is known, and records how long the container must be to show it. If the
 * container's size is open, a first pass measures, the limits turn the result into a size, and a
 * second pass places the children in that.
 */
#include "engine/ui/layout/AnchorLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {
namespace {

/// The anchors of one axis.
struct AxisAnchors {
    Anchor start;
    Anchor end;
    Anchor centre;
};

AxisAnchors anchorsOf(const LayoutItem& item, Axis axis) {
    const Placement& placement = item.placement();
    return axis == Axis::X ? AxisAnchors{placement.left, placement.right, placement.horizontalCenter}
                           : AxisAnchors{placement.top, placement.bottom, placement.verticalCenter};
}

/// One pass over the children, each after the siblings it is anchored to.
class AnchorPass {
public:
    AnchorPass(std::span<LayoutItem> items, PartialExtent container)
        : _items(items), _container(container), _visited(items.size()), _reach(items.size()) {
        for (LayoutItem& item : _items) {
            visit(item);
        }
    }

    Extent contentSize() const { return _contentSize; }

private:
    // The index comes from the address, so the item must be an element of the span and not a copy.
    size_t indexOf(const LayoutItem& item) const { return static_cast<size_t>(&item - _items.data()); }

    // Null means that the anchor refers to the container, which is how the edge functions below
    // read it.
    LayoutItem* siblingOf(const Anchor& anchor) const {
        const auto found =
            std::find_if(_items.begin(), _items.end(), [&](const LayoutItem& item) { return item.is(anchor.sibling); });
        return found == _items.end() ? nullptr : &*found;
    }

    void visit(LayoutItem& item) {
        // Marked first, which also breaks a circle of anchors.
        if (_visited[indexOf(item)]) {
            return;
        }
        _visited[indexOf(item)] = true;
        for (const Axis axis : {Axis::X, Axis::Y}) {
            const AxisAnchors anchors = anchorsOf(item, axis);
            for (const Anchor& anchor : {anchors.start, anchors.end, anchors.centre}) {
                if (LayoutItem* sibling = siblingOf(anchor)) {
                    visit(*sibling);
                }
            }
        }

        // The size comes before the place, because an end or centre anchor needs the final length
        // to find the start.
        item.resize({imposedLength(item, Axis::X), imposedLength(item, Axis::Y)});
        for (const Axis axis : {Axis::X, Axis::Y}) {
            // Without a container length there is no far edge or middle to measure from, so the
            // child stays where it is and only its reach counts.
            if (_container[axis]) {
                place(item, axis);
            }
            _reach[indexOf(item)][axis] = reachOf(item, axis);
            _contentSize[axis] = std::max(_contentSize[axis], _reach[indexOf(item)][axis]);
        }
    }

    double startEdge(const Anchor& anchor, Axis axis) const {
        const LayoutItem* sibling = siblingOf(anchor);
        // After a sibling that starts at 10 and is 50 long, an offset of 8 gives 68.
        return (sibling ? sibling->start(axis) + sibling->length(axis) : 0) + anchor.offset;
    }

    double endEdge(const Anchor& anchor, Axis axis) const {
        const LayoutItem* sibling = siblingOf(anchor);
        // The offset points inwards: 10 from the end of a container of 300 gives 290. Without a
        // sibling this needs the container's length, so callers check for it first.
        return (sibling ? sibling->start(axis) : *_container[axis]) - anchor.offset;
    }

    double centreLine(const Anchor& anchor, Axis axis) const {
        const LayoutItem* sibling = siblingOf(anchor);
        return (sibling ? sibling->start(axis) + sibling->length(axis) / 2 : *_container[axis] / 2) + anchor.offset;
    }

    std::optional<double> imposedLength(const LayoutItem& item, Axis axis) const {
        if (!_container[axis]) {
            // While the container's length is open the child keeps a length of its own, from which
            // the container can then be measured.
            return std::nullopt;
        }
        const AxisAnchors anchors = anchorsOf(item, axis);
        if (anchors.start && anchors.end) {
            // Two anchors win over a percentage. Offsets of 10 and 20 in a container of 300 leave
            // 270; if the edges cross, the length is 0.
            return std::max(0.0, endEdge(anchors.end, axis) - startEdge(anchors.start, axis));
        }
        if (item.percent(axis)) {
            return *_container[axis] * *item.percent(axis) / 100;
        }
        return std::nullopt;
    }

    void place(LayoutItem& item, Axis axis) const {
        const AxisAnchors anchors = anchorsOf(item, axis);
        // The start anchor wins over the end, and the end over the centre. With both start and end
        // the length already fits between them.
        if (anchors.start) {
            item.setStart(axis, startEdge(anchors.start, axis));
        } else if (anchors.end) {
            item.setStart(axis, endEdge(anchors.end, axis) - item.length(axis));
        } else if (anchors.centre) {
            item.setStart(axis, centreLine(anchors.centre, axis) - item.length(axis) / 2);
        }
    }

    /// The container length that shows the child whole.
    double reachOf(const LayoutItem& item, Axis axis) const {
        const auto margin = [&](const Anchor& anchor) {
            const LayoutItem* sibling = siblingOf(anchor);
            // A sibling's reach counts towards the margin, so chains add up: behind a sibling with
            // a reach of 60, a child 30 long with offsets of 8 before and 10 after needs 108.
            return anchor.offset + (sibling ? _reach[indexOf(*sibling)][axis] : 0);
        };
        const AxisAnchors anchors = anchorsOf(item, axis);
        if (anchors.start || anchors.end) {
            return margin(anchors.start) + item.length(axis) + margin(anchors.end);
        }
        if (anchors.centre) {
            // The offset counts twice because the container grows on both sides of its middle: 100
            // long and 15 off centre needs 130, where the child runs from 30 to 130.
            return item.length(axis) + 2 * std::abs(anchors.centre.offset);
        }
        return item.start(axis) + item.length(axis);
    }

    std::span<LayoutItem> _items;
    PartialExtent _container;
    std::vector<bool> _visited;
    // An entry is filled at the end of its item's visit, after those of the siblings it builds on.
    std::vector<Extent> _reach;
    Extent _contentSize;
};

} // namespace

Extent AnchorLayout::arrange(std::span<LayoutItem> items, const SizeLimits& limits) const {
    const Extent wanted = AnchorPass(items, limits.fixed).contentSize();
    if (!limits.fixed.width || !limits.fixed.height) {
        // The container takes its size from the children, which can be placed only now.
        const Extent size = limits.resolve(wanted);
        // This pass is run for its placing alone; its content size is dropped, and the answer
        // remains what the first pass measured, before the limits.
        AnchorPass(items, {size.width, size.height});
    }
    return wanted;
}

} // namespace qm
