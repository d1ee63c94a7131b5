/*
 * Builds the rows of a tuning section and ties each control to a variable. Number and text rows
 * share addInput(), which shows the starting text and passes every change to a writer; the writers
 * differ only in how they parse. Data flows one way after that: a variable changed elsewhere does
 * not update its row.
 */
#include "screens/debug/tuning/TuningSection.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "base/text/Utf8.h"
#include "engine/ui/controls/Check.h"
#include "engine/ui/controls/TextInput.h"
#include "screens/debug/tuning/NumberParsing.h"

namespace qm {
namespace {

using NumberParsing::parseInteger;
using NumberParsing::parseReal;

constexpr double GAP = 8;
constexpr VerticalLayout COLUMN{.gap = GAP, .horizontalAlign = HorizontalAlign::JUSTIFY};
constexpr double ROW_HEIGHT = 42;
// An input's width, as a percentage of its row.
constexpr double NUMBER_WIDTH = 34;
constexpr double TEXT_WIDTH = 84;

} // namespace

TuningSection::TuningSection(const std::string& title) : _rows(add<LayoutGroup>()) {
    setLayout(COLUMN);
    _rows.setLayout(COLUMN);
    // The title goes in at index 0, ahead of the group of rows that the initializer has already
    // added. As it lies outside that group, clear() leaves it in place.
    addChildAt(makeOwned<Label>(Utf8::toUpperCase(title), StockTheme::text(StockTheme::headingFormat())), 0);
}

void TuningSection::addCheck(const std::string& label, bool& value) {
    auto& check = addRow(label).add<Check>(value);
    listen(check, Event::CHANGE, [&check, &value] { value = check.isSelected(); });
}

void TuningSection::addText(const std::string& label, std::string& value) {
    addInput(label, value, TEXT_WIDTH, [&value](const std::string& text) { value = text; });
}

void TuningSection::addReal(const std::string& label, double& value) {
    // Half-typed numbers are stored too: typing "1.5" writes 1, then 1 again for "1.", then 1.5.
    addInput(label, toText(value), NUMBER_WIDTH, [&value](const std::string& text) { value = parseReal(text); });
}

void TuningSection::addInteger(const std::string& label, int& value) {
    addInput(label, toText(value), NUMBER_WIDTH,
             [&value](const std::string& text) { value = toInt32(parseInteger(text)); });
}

// For whole numbers kept in a double. Without the conversion to int, NaN reaches the variable as
// it is.
void TuningSection::addInteger(const std::string& label, double& value) {
    addInput(label, toText(value), NUMBER_WIDTH, [&value](const std::string& text) { value = parseInteger(text); });
}

LayoutGroup& TuningSection::addRow(const std::string& label, double labelWidth) {
    auto& row = _rows.add<LayoutGroup>();
    row.setLayout(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::MIDDLE});
    row.setMinSize({0, ROW_HEIGHT});
    row.place<Label>({.percentWidth = labelWidth}, label).setWordWrap(true);
    return row;
}

void TuningSection::addInput(const std::string& label, const std::string& text, double width, Writer write) {
    // Label and input share the row's 100 percent: a number input of 34 leaves the label 66, a
    // text input of 84 leaves it 16.
    LayoutGroup& row = addRow(label, 100 - width);
    auto& input = row.place<TextInput>({.percentWidth = width}, text);
    listen(input, Event::CHANGE, [&input, write = std::move(write)] { write(input.text()); });
}

} // namespace qm
