/*
 * Fills a scrolling column with one button per label and reports a tap as the index of that label.
 */
#include "engine/ui/scrolling/List.h"

#include "engine/ui/theme/StockButton.h"

namespace qm {
namespace {

constexpr double GAP = 8;
constexpr double MARGIN = 12;

} // namespace

List::List() {
    content().setLayout(
        VerticalLayout{.gap = GAP, .horizontalAlign = HorizontalAlign::JUSTIFY, .padding = Padding::all(MARGIN)});
}

void List::setItems(const std::vector<std::string>& labels, const std::optional<std::string>& selected) {
    using Tone = StockTheme::Tone;
    content().removeChildren();
    for (std::size_t index = 0; index < labels.size(); ++index) {
        // An empty `selected` equals no label, so no row stands out; if the label occurs twice,
        // both rows do.
        auto& row = content().add<StockButton>(labels[index], labels[index] == selected ? Tone::ACCENT : Tone::PLAIN);
        row.listen(row, Event::TRIGGERED, [this, index] { chosenSignal.dispatch(index); });
    }
}

} // namespace qm
