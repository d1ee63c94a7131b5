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

    // No entry leads to these actions at present. The first three ask before they send their signal.
    void confirmClearGameData();
    void confirmLogoutFromFacebook();
    void confirmResetAllMissions();
    Signal<> clearGameDataSignal;
    Signal<> logoutFromFacebookSignal;
    Signal<> resetAllMissionsSignal;
    Signal<> completeAllMissionsSignal;
    Signal<> generateMapImageSignal;
    Signal<> topScoresSignal;

private:
    struct Entry {
        std::string label;
        std::function<void()> action;
        bool shown = true;
    };

    void initialize() override;
    std::vector<Entry> entries();
    void addBoard(const std::vector<Entry>& entries);
    void askForLanguage();
    void confirm(const std::string& message, const std::string& title, const std::string& label,
                 const Signal<>& signal);
};

} // namespace qm
