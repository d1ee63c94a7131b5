#pragma once

#include "engine/ui/controls/LayoutGroup.h"

#include <functional>
#include <string>

namespace qm {

/// A modal message box in the stock theme, for devices without dialogs of their own. Any button closes it.
///
/// The back key answers for the only button or the cancelling one; where there is a real choice it just closes the box.
class StockAlert final : public LayoutGroup {
public:
    struct Choice {
        std::string label{};
        /// Runs after the box has closed. May be null.
        std::function<void()> triggered{};
        /// Drawn more quietly than the others.
        bool cancels = false;
    };

    /// An empty message or title takes no room. A box without choices closes on a tap.
    static StockAlert& show(Stage& stage, std::string message, std::string title, std::vector<Choice> choices);

    StockAlert(std::string message, std::string title, std::vector<Choice> choices);

private:
    void initialize() override;
    void addButtons();
    void choose(const Choice& choice);
    void backKeyHandler();

    std::string _message;
    std::string _title;
    std::vector<Choice> _choices;
};

} // namespace qm
