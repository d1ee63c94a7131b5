/*
 * Lays children out in a row or a column with one algorithm, `Line`, which the two public layouts
 * set up with their axis, alignment shares and the choice to stretch across. It turns fixed sides
 * into room and sizes the children, settles the breadth if it was open and sizes them again, then
 * places them one after another. The answer is the content's size with padding, before the limits
 * are applied.
 */
#include "engine/ui/layout/LinearLayouts.h"

#include <algorithm>

namespace qm {
namespace {

/// A row or a column.
struct Line {
    Axis along;
    double gap;
    Padding padding;
    Extent leadingShares;
    bool justifies;

    Extent arrange(std::span<LayoutItem> items, const SizeLimits& limits) const {
        PartialExtent room;
        for (const Axis axis : {Axis::X, Axis::Y}) {
            if (limits.fixed[axis]) {
                room[axis] = std::max(0.0, *limits.fixed[axis] - padding.total(axis));
            }
        }
        resize(items, room);

        const Axis cross = across(along);
        if (!room[cross]) {
            // The broadest child sets the breadth, and those that stretch follow it.
            room[cross] = limits.resolve(cross, contentSize(items)[cross]) - padding.total(cross);
            resize(items, room);
        }

        const Extent wanted = contentSize(items);
        // A length of 200 around content of 150 leaves 50, of which centring puts 25 in front.
        // Content that is too long gives no negative spare, so it starts at the padding and
        // overflows at the far end.
        const double spare = std::max(0.0, limits.resolve(along, wanted[along]) - wanted[along]);
        double position = padding.leading(along) + spare * leadingShares[along];
        for (LayoutItem& item : items) {
            item.setStart(along, position);
            item.setStart(cross, padding.leading(cross) + (*room[cross] - item.length(cross)) * leadingShares[cross]);
            position += item.length(along) + gap;
        }
        return wanted;
    }

    double gaps(std::span<LayoutItem> items) const {
        // Empty needs its own case, as `size() - 1` would wrap round to a huge number.
        return items.empty() ? 0 : gap * static_cast<double>(items.size() - 1);
    }

    /// The size that a child gets before the spare room along the line is shared out.
    PartialExtent breadthOf(const LayoutItem& item, PartialExtent room) const {
        const Axis cross = across(along);
        PartialExtent size;
        // A child's own percentage wins over justifying, which counts as 100.
        if (room[cross] && (justifies || item.percent(cross))) {
            size[cross] = *room[cross] * item.percent(cross).value_or(100) / 100;
        }
        return size;
    }

    void resize(std::span<LayoutItem> items, PartialExtent room) const {
        // A percentage counts only when the length is fixed; otherwise the child is measured like
        // the rest.
        const auto stretches = [&](const LayoutItem& item) { return room[along] && item.percent(along); };
        double taken = gaps(items);
        double percentTotal = 0;
        for (LayoutItem& item : items) {
            if (stretches(item)) {
                percentTotal += *item.percent(along);
            } else {
                item.resize(breadthOf(item, room));
                taken += item.length(along);
            }
        }
        for (LayoutItem& item : items) {
            if (!stretches(item)) {
                continue;
            }
            PartialExtent size = breadthOf(item, room);
            // With 200 left, a lone child of 50 percent gets 100, while children of 50 and 150
            // percent get 50 and 150, since a total above 100 is scaled down to fit.
            size[along] = std::max(0.0, *room[along] - taken) * *item.percent(along) / std::max(percentTotal, 100.0);
            item.resize(size);
        }
    }

    Extent contentSize(std::span<LayoutItem> items) const {
        const Axis cross = across(along);
        Extent size;
        size[along] = gaps(items);
        for (const LayoutItem& item : items) {
            size[along] += item.length(along);
            size[cross] = std::max(size[cross], item.length(cross));
        }
        return padding.around(size);
    }
};

} // namespace

Extent VerticalLayout::arrange(std::span<LayoutItem> items, const SizeLimits& limits) const {
    const Extent shares{leadingShare(horizontalAlign), leadingShare(verticalAlign)};
    return Line{Axis::Y, gap, padding, shares, horizontalAlign == HorizontalAlign::JUSTIFY}.arrange(items, limits);
}

Extent HorizontalLayout::arrange(std::span<LayoutItem> items, const SizeLimits& limits) const {
    const Extent shares{leadingShare(horizontalAlign), leadingShare(verticalAlign)};
    return Line{Axis::X, gap, padding, shares, verticalAlign == VerticalAlign::JUSTIFY}.arrange(items, limits);
}

} // namespace qm
