/*
 * Starts the whole app on a simulated phone and checks what its start-up shows, logs and does when
 * something is missing or fails. A test first prepares the phone's package, device and settings,
 * since the app reads them while it starts, then launches and lets frames pass until a screen
 * opens. Boot adds helpers for the package and for the pictures over the app, the Alerts test uses
 * the plain Journey, and the LaunchImage cases run without a phone.
 */
#include "app/Application.h"
#include "app/boot/LaunchImage.h"
#include "base/context/EventBus.h"
#include "base/files/FileUtils.h"
#include "base/loop/FramePacer.h"
#include "base/progress/ProgressVO.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/alerts/Alert.h"
#include "services/assets/Assets.h"
#include "services/config/ConfigVO.h"
#include "services/geolocation/GeoLocationServiceNativeKit.h"
#include "services/geolocation/GeoLocationServiceRuntime.h"
#include "services/navigation/BackgroundStage2DEvent.h"
#include "services/navigation/NavigationEvent.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Boot : public Journey {
protected:
    /// Gives the phone an application directory in which one file has another content, or with none is missing.
    void shipWith(const fs::path& file, std::optional<std::string> content) {
        const fs::path& application = phone.ownPackage();
        fs::remove(application / file);
        if (content) {
            FileUtils::writeUTFBytesToFile(application / file, *content);
        }
    }

    int picturesOverTheApp() { return phone.app().stage().pictures().numChildren(); }
};

TEST_F(Boot, ShowsTheLogoThenTheLoaderInThePhonesLanguage) {
    // French has a title of its own, while a German phone is expected to fall back to the English
    // one.
    for (const auto& [language, title] : {std::pair{"fr", "Préparation"}, {"de", "Preparing missions"}}) {
        phone.launch({.language = language});
        ASSERT_EQ(picturesOverTheApp(), 1);
        EXPECT_EQ(phone.app().stage().pictures().bounds().width, 600);

        phone.waitForScreen("loader");
        EXPECT_EQ(picturesOverTheApp(), 0);
        EXPECT_TRUE(phone.seesPicture("preloader$preloader_thumb0000"));
        EXPECT_TRUE(phone.mentions(title));
        phone.kill();
    }
}

TEST_F(Boot, TheBarOnlyGrowsAndStopsAtElevenThirteenths) {
    phone.launch();
    const Owner watcher;
    std::vector<double> totals;
    watcher.listen<ProgressChangeEvent>(phone.get<ProgressVO>(), Event::CHANGE, [&](const ProgressChangeEvent& event) {
        totals.push_back(event.totalProgress);
    });
    phone.waitForScreen("homeScreen");

    // is_sorted() fails if a value is less than the one before it by this measure. Equal totals
    // pass, and so does a drop of under 1e-9 from rounding, but 0.5 followed by 0.4 fails.
    EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end(), [](double a, double b) { return a < b - 1e-9; }));
    EXPECT_DOUBLE_EQ(totals.back(), 11.0 / 13);
}

TEST_F(Boot, GoesOnWithTheDefaultsWhenTheConfigurationIsUnreadable) {
    expectError("configuration file");
    // The text breaks off after the key, so parsing it has to fail.
    shipWith("data/config.json", "{\"serverURL\": ");
    launchToHome();
    EXPECT_EQ(phone.get<ConfigVO>().serverURL, phone.settings.server + "/${name}");
    EXPECT_EQ(phone.get<ConfigVO>().mapImageURL, std::nullopt);
}

TEST_F(Boot, TakesTheStoredLocationBackEndAndTheDefaultForAnUnknownOne) {
    launchToHome({.debug = true});
    const auto backEndFor = [&](const std::string& name) {
        auto& settings = phone.get<CompassGameSettingsVO>();
        settings.geoLocationService = name;
        // The back end is chosen at start-up, so the name is saved and the app started anew. The
        // service is looked up only after that, because anything fetched before belongs to the
        // earlier run.
        settings.save();
        relaunchToHome();
        return &phone.get<IGeoLocationService>();
    };
    const auto warnsOfIt = testing::Contains(testing::HasSubstr("Unknown geoLocationService"));

    EXPECT_TRUE(dynamic_cast<GeoLocationServiceNativeKit*>(backEndFor("NativeKit")));
    EXPECT_TRUE(dynamic_cast<GeoLocationServiceRuntime*>(backEndFor("Runtime")));
    // Checked before the unknown name is tried, as the last check needs that very warning in the
    // same log.
    EXPECT_THAT(phone.log.lines, testing::Not(warnsOfIt));
    EXPECT_TRUE(dynamic_cast<GeoLocationServiceRuntime*>(backEndFor("Sextant")));
    EXPECT_THAT(phone.log.lines, warnsOfIt);
}

TEST_F(Boot, ASmallGpuGetsTheSmallTextures) {
    for (const auto& [largestTexture, scale] : {std::pair{2048, 1}, {4096, 2}}) {
        // Set before the launch, which picks the textures: a limit of 2048 gives scale 1, and 4096
        // gives scale 2.
        phone.device.system.deviceInfo.maxTextureSize = largestTexture;
        launchToHome();
        EXPECT_EQ(Assets::getTexture("homeScreen$BackButton0000").scale(), scale);
        phone.kill();
    }
}

TEST_F(Boot, IntroducesTheDeviceOnlyToASocialNetworkThatIsThere) {
    FakeSocialNetwork& network = phone.device.socialNetwork;
    phone.settings.socialAppId = "42";
    network.supported = false;
    launchToHome();
    EXPECT_FALSE(network.appId || network.userId);

    network.supported = true;
    relaunchToHome();
    EXPECT_EQ(network.appId, "42");
    EXPECT_EQ(network.userId, "test-phone");
    EXPECT_THAT(network.eventNames(), ElementsAre("contentScaleFactor"));
}

TEST_F(Boot, LogsWhatTheDeviceCanDoInOrder) {
    phone.device.dialogs.supported = true;
    // With one capability switched off, the Compass line has to report it rather than a fixed
    // true.
    phone.device.heading.supported = false;
    launchToHome();
    const std::vector<std::string> names = {"Social network",          "Device motion",      "Compass",
                                            "Application information", "Background workers", "Encrypted store",
                                            "Native dialogs",          "Satellite map"};
    std::vector<std::string> told;
    for (const std::string& line : phone.log.lines) {
        // This only filters the log. The order of names plays no part; ElementsAre() checks the
        // order in which the lines were logged.
        if (std::any_of(names.begin(), names.end(), [&](const std::string& name) { return line.starts_with(name); })) {
            told.push_back(line);
        }
    }
    EXPECT_THAT(told, ElementsAre("Social network > version > fake 1.0 > supported > true",
                                  "Device motion > version > relayed 1.0 > supported > true",
                                  "Compass > version > relayed 1.0 > supported > false",
                                  "Application information > version > fake 1.0 > supported > true",
                                  "Background workers supported > true", "Encrypted store supported > true",
                                  "Native dialogs > version > fake 1.0 > supported > true",
                                  "Satellite map > version > fake 1.0 > supported > true"));
}

TEST_F(Boot, QuitsCleanlyInAnyFrameOfTheStartUp) {
    // Quits after 0, 3, 6 and so on up to 39 frames, which makes 14 starts cut short at different
    // points. The full launch at the end shows that they do not spoil a later start.
    for (int frames = 0; frames < 40; frames += 3) {
        phone.launch();
        phone.wait(frames * FRAME_SECONDS);
        phone.kill();
    }
    launchToHome();
}

TEST_F(Boot, AnErrorInAHandlerIsLoggedWithItsStackAndTheAppGoesOn) {
    expectError("No screen has the id");
    phone.launch();
    phone.waitForScreen("loader");
    const Owner owner;
    // Posted to the run loop, so that the error is thrown inside a handler and not in the test's
    // own body, where it would end the test.
    RunLoop::current().post(owner, [&] { phone.get<Application>().navigator().pushScreen("nowhere"); });
    phone.waitForScreen("homeScreen");
    // The message, then a frame to a line, from the one that threw: a stack taken where the error was caught would
    // start in the run loop, and one that has lost its top would start in the navigator. The build that runs the tests
    // inlines nothing, so the function that throws keeps a frame of its own.
    ASSERT_THAT(phone.log.escapes, ElementsAre(testing::HasSubstr("No screen has the id")));
    // The first frame must be the at() of ScreenTable. Any number of further frames may follow,
    // each on a line of its own.
    EXPECT_THAT(phone.log.escapes[0],
                testing::MatchesRegex("No screen has the id[^\n]*\n    at qm::ScreenTable<[^\n]*>::at\\([^\n]*"
                                      "(\n    at [^\n]+)*"));
}

TEST_F(Boot, HoldsTheOrientationOnlyWhileTheLaunchImageShows) {
    FakeSystem& system = phone.device.system;
    shipWith("Default-375w-667h@2x.png",
             std::string(asText(FileUtils::readByteArrayFromFile("build/app/assets/shared/app/Logo.png"))));
    // An iOS phone is needed here, since the LaunchImage cases below expect no picture on Android.
    launchToHome({.platform = Platform::IOS});
    EXPECT_EQ(system.turnsUpright, 1);
    EXPECT_FALSE(system.orientationLocked);
    EXPECT_EQ(picturesOverTheApp(), 0);
}

using Alerts = Journey;

TEST_F(Alerts, TheStockAlertStandsInForADialogThatTheDeviceCannotShow) {
    phone.device.dialogs.supported = true;
    // The device claims to have dialogs and fails only when asked to show one, so the claim alone
    // must not keep the stock alert away.
    phone.device.dialogs.canShow = false;
    launchToHome();
    std::vector<std::string> chosen;
    const auto show = [&](const std::string& name) {
        // The buttons take a copy of the name, because the string behind the reference is gone
        // once show() has returned.
        Alert::show(name, "Title",
                    {AlertButtonDescriptor::yes([&, name] { chosen.push_back("yes to " + name); }),
                     AlertButtonDescriptor::no([&, name] { chosen.push_back("no to " + name); })});
    };
    show("the first");
    show("the second");
    show("the third");
    phone.waitForText("the third");
    EXPECT_TRUE(phone.sees("Title"));

    phone.tap("Yes");
    // Back answers the alert on top, by now the second, as its No button would. The alerts come
    // off in reverse order, the last one shown first.
    phone.pressBack();
    phone.tap("No");
    EXPECT_THAT(chosen, ElementsAre("yes to the third", "no to the second", "no to the first"));
    EXPECT_FALSE(phone.sees("Title"));
}

TEST(LaunchImage, IsChosenByTheScreen) {
    struct Case {
        Platform platform;
        int width, height;
        bool portrait;
        std::string_view file;
        bool forcesPortrait;
    };
    // The two screens 640 wide force portrait, the first even when held sideways. The one of 1536
    // by 2048 has a picture for each orientation and forces nothing. The last two rows expect no
    // picture.
    const Case cases[] = {
        {Platform::IOS, 640, 960, false, "Default@2x.png", true},
        {Platform::IOS, 640, 1136, true, "Default-568h@2x.png", true},
        {Platform::IOS, 1536, 2048, false, "Default-Landscape@2x.png", false},
        {Platform::IOS, 1536, 2048, true, "Default-Portrait@2x.png", false},
        {Platform::IOS, 1125, 2436, true, "", false},
        {Platform::ANDROID, 750, 1334, true, "", false},
    };
    for (const Case& c : cases) {
        const auto choice =
            LaunchImage::choose({.platform = c.platform, .screenWidth = c.width, .screenHeight = c.height}, c.portrait)
                .value_or(LaunchImage::Choice{});
        EXPECT_EQ(choice.file, c.file);
        EXPECT_EQ(choice.forcesPortrait, c.forcesPortrait) << c.file;
    }
}

/// Asks the main context to open the loader, as soon as its layer runs.
class Backdrop final : public Quad {
public:
    explicit Backdrop(EventBus& bus) : Quad(10, 10), _bus(bus) {}

private:
    void addedToStage() override {
        // The delay counts on the layer's own clock, so the call also shows whether that clock
        // runs.
        stage()->layer().animationClock().delayCall(*this, 0.1, [this] {
            _bus.dispatchEvent(BackgroundStage2DEvent::event(NavigationEvent::pushScreen(ScreenName::LOADER)));
        });
    }

    EventBus& _bus;
};

TEST_F(Boot, OneBackgroundLayerRunsWithTheAppAndReachesTheMainContext) {
    launchToHome();
    // A reference to the live stack, so both checks see it as it is at that moment.
    const auto& stack = phone.get<Application>().navigator().stack();
    Globals::main().hideBackgroundStage2D();
    Globals::main().showBackgroundStage2D<Backdrop>();
    // Shown twice on purpose: the stack may hold just one loader in the end.
    Globals::main().showBackgroundStage2D<Backdrop>();

    phone.goToBackground();
    // One second is ten times the delay, so a clock that ran in the background would have pushed
    // the loader by now.
    phone.wait(1);
    EXPECT_THAT(stack, ElementsAre("homeScreen"));
    phone.returnToForeground();
    phone.wait(1);
    EXPECT_THAT(stack, ElementsAre("homeScreen", "loader"));
}

} // namespace
} // namespace qm
