/*
 * Shows a board of menu entries and turns a tap on one into a signal, a navigation event or a
 * question to the player. On initialize(), entries() lists what this build offers and addBoard()
 * makes a button of each. The actions themselves are left to whoever listens to the signals, and
 * the questions send theirs once the player has picked the button that agrees.
 */
#include "screens/home/menu/MenuScreen.h"

#include "base/DebugSettings.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/ImageLoader.h"
#include "screens/home/HomeScreenSubScreenName.h"
#include "services/alerts/Alert.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/Corners.h"
#include "widgets/buttons/BackButton.h"
#include "widgets/buttons/MenuButton.h"

namespace qm {
namespace {

/// Leaves room for the logo above the board.
constexpr double BOARD_DROP = 35;
/// The logo takes the top plank, and each entry of a release build one of the others.
constexpr Padding BOARD_PADDING{67, 22, 25, 12};
constexpr double LOGO_OVERLAP = 58;
constexpr double CHAIN_INSET = 62;
constexpr double CHAIN_OVERLAP = 14;
/// More entries than this need the tall board.
constexpr std::size_t SHORT_BOARD_ENTRIES = 3;

/// A chain that runs from the board up out of any screen.
class Chain final : public LayoutGroup {
public:
    explicit Chain(std::string_view textureName) {
        auto links = makeOwned<Image>(Assets::getTexture(textureName));
        links->setTiled(true);
        // Twice the texture's height gives two tiled lengths of links, for instance 800 for a
        // picture 400 high. The size is read before the image is moved into the background.
        setSize(links->width(), 2 * links->height());
        setBackgroundSkin(std::move(links));
    }
};

} // namespace

void MenuScreen::goBack() {
    dispatchEventWith(NavigationEvent::GO_BACK);
}

void MenuScreen::confirmClearGameData() {
    confirm(_("This will clear all your records"), _("Are you sure?"), _("Clear data"), clearGameDataSignal);
}

void MenuScreen::confirmLogoutFromFacebook() {
    confirm(_("Are you sure?"), {}, _("Logout"), logoutFromFacebookSignal);
}

void MenuScreen::confirmResetAllMissions() {
    confirm(_("All missions progress will be lost"), _("Are you sure?"), _("Reset all missions"),
            resetAllMissionsSignal);
}

void MenuScreen::initialize() {
    setBackButtonHandler([this] { goBack(); });
    addBoard(entries());
    place<BackButton>(Corners::TOP_LEFT);
}

std::vector<MenuScreen::Entry> MenuScreen::entries() {
    using namespace HomeScreenSubScreenName;
    // Makes a handler with its own copy of the name, so it outlives this local helper. The name is
    // a view, so its text must last as long as the handler.
    const auto open = [this](std::string_view screen) { return [this, screen] { dispatchEventWith(screen); }; };
    std::vector<Entry> all{
        {_("Download map"), [this] { downloadMapSignal.dispatch(); }},
        {_("Legal mentions"), open(LEGAL_MENTIONS)},
        {_("Award"), [this] { getPrizeSignal.dispatch(); }},
        {_("Debug menu"), open(SETTINGS), DebugSettings::DEBUG_ENABLED},
        {_("Maps"), open(MAPS), DebugSettings::DEBUG_ENABLED},
        {_("Language"), [this] { askForLanguage(); }},
        {_("Logs"), open(DEBUG_MENU), DebugSettings::LOGGING_ENABLED},
    };
    // With both debug settings off, four of the seven entries remain, which is still one too many
    // for the short board.
    std::erase_if(all, [](const Entry& entry) { return !entry.shown; });
    return all;
}

void MenuScreen::addBoard(const std::vector<Entry>& entries) {
    const Texture planks = Assets::getTexture(entries.size() > SHORT_BOARD_ENTRIES ? TextureName::POP_UP_BACKGROUND1
                                                                                   : TextureName::POP_UP_BACKGROUND2);
    // The chains come first so that the board, added after them, covers their lower ends. They get
    // their places further down, since these are measured from the board.
    auto& leftChain = add<Chain>(TextureName::POP_UP_CHAIN1);
    auto& rightChain = add<Chain>(TextureName::POP_UP_CHAIN2);
    auto& board = place<LayoutGroup>({.horizontalCenter = 0, .verticalCenter = BOARD_DROP});
    board.setSize(planks.width(), planks.height());
    board.setBackgroundSkin(makeOwned<Image>(planks));
    board.setLayout(VerticalLayout{.padding = BOARD_PADDING});

    // Half the width less the inset, to either side of the middle: planks 300 wide put the chains
    // 88 from the centre.
    const double chainOffset = planks.width() / 2 - CHAIN_INSET;
    leftChain.setLayoutData({.bottom = {-CHAIN_OVERLAP, &board}, .horizontalCenter = -chainOffset});
    rightChain.setLayoutData({.bottom = {-CHAIN_OVERLAP, &board}, .horizontalCenter = chainOffset});
    place<ImageLoader>({.bottom = {-LOGO_OVERLAP, &board}, .horizontalCenter = 0},
                       Assets::getTexture(TextureName::LOGO_QUILLMONT));

    for (const Entry& entry : entries) {
        auto& button = board.place<MenuButton>({.percentWidth = 100, .percentHeight = 100});
        button.setLabel(entry.label);
        listen(button, Event::TRIGGERED, entry.action);
    }
}

void MenuScreen::askForLanguage() {
    // Each language is named in itself, so that a player lost in the other one finds the way out.
    const auto choice = [this](const char* name, std::string_view code) {
        // The codes are views of string literals, so the handler can keep them until the player
        // chooses.
        return AlertButtonDescriptor(name, guard([this, code] { selectLanguageSignal.dispatch(code); }));
    };
    Alert::show(_("Please, select language"), {}, {choice("English", "en"), choice("Français", "fr")});
}

void MenuScreen::confirm(const std::string& message, const std::string& title, const std::string& label,
                         const Signal<>& signal) {
    // The button keeps a reference to the signal and uses it after this method has returned, so
    // the signal must be a member of the screen and not a temporary.
    Alert::show(
        message, title,
        {AlertButtonDescriptor(label, guard([&signal] { signal.dispatch(); })), AlertButtonDescriptor::cancel()});
}

} // namespace qm
