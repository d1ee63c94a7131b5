#include "screens/home/information/LegalMentionsScreen.h"

#include "base/files/FileUtils.h"
#include "base/text/Utf8.h"
#include "device/ISystem.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/scrolling/ScrollText.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"
#include "widgets/Corners.h"
#include "widgets/Fonts.h"
#include "widgets/buttons/BackButton.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {
namespace {

constexpr double SHADE_ALPHA = 0.75;
/// Times the content scale factor; for whatever the HTML gives no size of its own.
constexpr double BASE_TEXT_SIZE = 7;

} // namespace

void LegalMentionsScreen::initialize() {
    setBackButtonHandler([this] { dispatchEventWith(NavigationEvent::GO_BACK, true); });

    auto shade = makeOwned<Quad>(1, 1, Colors::BLACK);
    shade->setAlpha(SHADE_ALPHA);
    setBackgroundSkin(std::move(shade));

    const TextFormat format{.font = Fonts::AGENCY, .size = BASE_TEXT_SIZE * Globals::stage2D().contentScaleFactor()};
    auto& text = place<ScrollText>({.top = 60, .right = 0, .bottom = 0, .left = 0}, format, ScrollText::Markup::HTML);
    text.setPadding({.right = 20, .bottom = 20, .left = 20});

    auto& title = place<SubaccuzLabel>({.top = 20, .horizontalCenter = 0}, 25);
    title.setText(Utf8::toUpperCase(_("Legal mentions")));
    title.setTouchable(false);
    place<BackButton>(Corners::TOP_LEFT);

    // Last, so that the player can still leave if the file cannot be read.
    const std::filesystem::path& application = Globals::device().system.directories().application;
    text.setText(FileUtils::readUTFBytesFromFile(application / "data" / Locale::language() / "legalMentions.html"));
}

} // namespace qm
