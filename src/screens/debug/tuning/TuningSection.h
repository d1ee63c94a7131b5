#pragma once

#include "engine/ui/controls/LayoutGroup.h"

#include <functional>
#include <string>

namespace qm {

/// A titled group of rows in the tuning form. Each row shows a variable, which must outlive it, and writes to it at
/// every keystroke. Nothing is checked: what is no number is stored as NaN, or as 0 in an `int`.
class TuningSection final : public LayoutGroup {
public:
    explicit TuningSection(const std::string& title);

    /// Removes the rows.
    void clear() { _rows.removeChildren(); }

    void addCheck(const std::string& label, bool& value);
    void addText(const std::string& label, std::string& value);
    void addReal(const std::string& label, double& value);
    /// Both ignore a fraction that is typed.
    void addInteger(const std::string& label, int& value);
    void addInteger(const std::string& label, double& value);
    /// A row for the caller to put a control at the end of. The label takes a percentage of the room that is left.
    LayoutGroup& addRow(const std::string& label, double labelWidth = 100);

private:
    using Writer = std::function<void(const std::string& text)>;

    void addInput(const std::string& label, const std::string& text, double width, Writer write);

    LayoutGroup& _rows;
};

} // namespace qm
