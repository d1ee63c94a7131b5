#pragma once

#include "engine/ui/navigation/Screen.h"

namespace qm {

/// A board of entries that hangs on two chains over the forest.
class MenuScreen final : public Screen {
public:
    /// Closes the menu.
    void goBack();

    Signal<> downloadMapSignal;
    Signal<> getPrizeSignal;
    /// Carries the code of the language that the player has chosen.
    Signal<std::string_view> selectLanguageSignal;

private:
    struct Entry {
        std::string label;
        std::function<void()> action;
    };

    void initialize() override;
    std::vector<Entry> entries();
    void addBoard(const std::vector<Entry>& entries);
    void askForLanguage();
};

} // namespace qm
