/*
 * Drives single widgets inside the launched app and judges them by what a user would see, tap or
 * hear. The fixture first brings the app to its home screen and lays a stage-sized sheet on it; a
 * test then adds its widget to that sheet. Changes to a widget show up in the checks once the
 * simulated phone has run on, through a frame, a wait or a tap.
 */
#include "base/math/Numbers.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "services/Globals.h"
#include "support/Journey.h"
#include "widgets/ItemCollectedParticleSystem.h"
#include "widgets/buttons/BackButton.h"
#include "widgets/labels/SubaccuzLabel.h"
#include "widgets/preloader/Preloader.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

/// A white sheet over the running app, to put widgets on.
class Widgets : public Journey {
protected:
    void SetUp() override {
        launchToHome();
        Stage& stage = Globals::stage2D().stage();
        sheet = &stage.add<Sprite>();
        sheet->add<Quad>(stage.stageWidth(), stage.stageHeight());
    }

    Sprite* sheet = nullptr;
};

TEST_F(Widgets, ThePreloaderCutsItsPercentageAndRidesItsThumbOnTheFill) {
    auto& preloader = sheet->add<Preloader>();
    preloader.setLogoVisible(false);
    preloader.setPosition(50, 300);
    preloader.setWidth(200);
    // 0.999 must read 99% because the fraction is cut, not rounded, so 100% appears only when
    // loading is done. Likewise 12/13 is 0.923 and gives 92%, while not-a-number falls back to 0%.
    for (const auto& [percent, text] :
         {std::pair{0.999, "99%"}, {1, "100%"}, {12.0 / 13, "92%"}, {NOT_A_NUMBER, "0%"}}) {
        preloader.setPercent(percent);
        phone.frame();
        EXPECT_TRUE(phone.sees(text)) << text;
    }

    preloader.setPercent(0.5);
    phone.frame();
    // The bar starts at x = 50 and is 200 wide, so half of it ends at 50 + 0.5 * 200 = 150.
    EXPECT_NEAR(phone.picture(TextureName::PRELOADER_THUMB).center.x, 150, 1);

    const double heightWithoutLogo = preloader.height();
    preloader.setLogoVisible(true);
    phone.frame();
    EXPECT_GT(preloader.height(), heightWithoutLogo + 50);
}

TEST_F(Widgets, TheBackButtonClicksAndSendsEitherItsEventOrItsSignal) {
    auto& button = sheet->add<BackButton>();
    button.setPosition(100, 100);
    std::vector<std::string> heard;
    sheet->listen(*sheet, "goBack", [&] { heard.push_back("event"); });
    phone.tapPicture(TextureName::BACK_BUTTON);

    Signal<> goBack;
    sheet->listen(goBack, [&] { heard.push_back("signal"); });
    // From here on a tap fires the signal instead of the event: two taps leave exactly two entries
    // in heard.
    button.goBackSignal = &goBack;
    phone.tapPicture(TextureName::BACK_BUTTON);

    EXPECT_THAT(heard, testing::ElementsAre("event", "signal"));
    EXPECT_THAT(phone.device.speaker.sounds, testing::ElementsAre("CLIC", "CLIC"));
}

TEST_F(Widgets, ALabelsShadowWinsOverItsOutline) {
    auto& label = sheet->add<SubaccuzLabel>(60);
    label.setText("Howdy");
    const auto picture = [&] {
        phone.frame();
        return phone.screenshot().pixels;
    };
    // Taken before any setter runs, so the shadow has to be on by default for the last check to
    // hold.
    const Bytes shadow = picture();
    label.setOutline({.width = 4, .color = Colors::RED});
    label.setOutlineEnabled(true);
    EXPECT_TRUE(picture() == shadow);
    label.setDropShadowEnabled(false);
    EXPECT_FALSE(picture() == shadow);
}

TEST_F(Widgets, ABurstCompletesOnceItsLastSparkHasDiedAndGoes) {
    const Weak<ItemCollectedParticleSystem> burst = sheet->add<ItemCollectedParticleSystem>();
    int completions = 0;
    sheet->listen(*burst, Event::COMPLETE, [&] { ++completions; });
    Globals::animationClock().add(*burst);
    // Sparks are emitted for 0.1 seconds only, but they live on after that. At 1.2 seconds the
    // burst must not be complete yet; at 5.5 seconds it must have completed once.
    burst->start(0.1);

    phone.wait(0.2);
    EXPECT_THAT(burst->numParticles(), testing::AllOf(testing::Gt(15), testing::Le(33)));
    phone.wait(1);
    EXPECT_EQ(completions, 0);
    phone.wait(4.3);
    EXPECT_EQ(completions, 1);
    // The weak handle turns empty when the burst is destroyed, which shows that it left the sheet
    // by itself.
    EXPECT_FALSE(burst);
}

} // namespace
} // namespace qm
