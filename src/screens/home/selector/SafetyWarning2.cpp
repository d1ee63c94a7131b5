/*
 * Lays out the second notice, with its picture between two stretching spacers and a text button at
 * the bottom whose trigger is passed on as the notice's completion.
 */
#include "screens/home/selector/SafetyWarning2.h"

#include "engine/ui/theme/StockTheme.h"
#include "services/locale/Translate.h"
#include "widgets/Fonts.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/QMButton.h"

namespace qm {

void SafetyWarning2::initialize() {
    // Both spacers ask for the full height, so they share what the other parts leave over. This
    // needs a height set from outside.
    constexpr Placement SPACER{.percentWidth = 100, .percentHeight = 100};

    addHeading(_("Keep aware of your environment, particularly of other visitors, rides, water games, park fit-out, "
                 "railroads, etc."),
               TextureName::securityMessage_SecurityImage);
    place<LayoutGroup>(SPACER);
    addPicture(TextureName::securityMessage_SecurityImage);
    place<LayoutGroup>(SPACER);

    auto& link = add<QMButton>();
    link.setLabelFactory(StockTheme::text({.font = Fonts::LEAGUE_GOTHIC, .size = 20, .underline = true}));
    link.setLabel(_("Ok, I understand"));
    listen(link, Event::TRIGGERED, [this] { dispatchEventWith(Event::COMPLETE); });
}

} // namespace qm
