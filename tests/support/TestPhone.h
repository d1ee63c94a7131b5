#pragma once

#include "app/App.h"
#include "base/context/Injector.h"
#include "hosts/common/Sight.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/fakes/FakeDevice.h"

namespace qm {

class CurlHttpClient;
class OffscreenGl;

/// Runs the real app on fake devices and virtual time, without a window, and is used as a visitor uses a phone. It
/// leaves the GPU alone until a picture is asked for. Places are in points and times in seconds.
///
/// It is an Android phone with location permitted but no fix yet, a compass, a motion sensor and the social network, no
/// camera and no native dialogs; its server answers with the packaged map and checkpoints. All that can be changed
/// through `device`. Whatever it waits for in vain, it throws about, saying what was on the screen instead.
class TestPhone {
public:
    struct Options {
        std::string language = "en";
        Platform platform = Platform::ANDROID;
        /// Such as "1080x2340@480". By default QUILLMONT_SCREEN, or 375 by 667 points.
        std::string screen = {};
        /// Switches the debug tools and logging on. Otherwise the app is the release, however the test was built.
        bool debug = false;
        /// Uses libcurl in place of `device.http`. While a transfer is open, time then passes no faster than it does.
        bool realHttp = false;
        /// A file of certificates that libcurl trusts, such as `LoopbackServer::certificate()`.
        std::string certificates = {};
        /// Uses the encrypted files of the storage directory in place of `device.store`.
        bool realStore = false;
        /// Uses the GPU as a real host does: textures are uploaded as they load, and every changed frame is drawn.
        bool eagerGpu = false;
    };

    /// How long a wait for something lasts unless it says otherwise.
    static constexpr double PATIENCE = 30;

    TestPhone();
    ~TestPhone();

    /// Gives this phone an application directory of its own, in which a test may remove or replace any file. Only those
    /// in "data" may be written to: the others are links.
    const std::filesystem::path& ownPackage();
    /// Names another server in the configuration of the phone's own package.
    void useServer(const std::string& address);

    /// Starts the app; no frame has run yet.
    void launch(const Options& options);
    void launch() { launch(_options); }
    /// Closes the app as a visitor does, if it is running, and launches it again with the same options.
    void relaunch();
    /// Ends the app without warning. Nothing that it would store on its way out is kept.
    void kill();

    void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds, which it may already do.
    void waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE);
    /// Until the screen is the active one of some navigator, and no transition is left.
    void waitForScreen(std::string_view id, double seconds = PATIENCE);
    void waitForText(std::string_view text, double seconds = PATIENCE);

    Sight sight();
    /// Whether a text reads exactly so. The texts of a native alert count.
    bool sees(std::string_view text);
    /// Whether these words are part of a text.
    bool mentions(std::string_view words);
    bool seesPicture(std::string_view name);
    bool isOnScreen(std::string_view id);
    /// The frontmost one. Throws when there is none.
    Sight::Thing text(std::string_view text);
    Sight::Thing picture(std::string_view name);

    /// Taps these texts one after the other, each once it is there, at rest and not covered. A text may also be an
    /// option of a native alert.
    template <class... Texts>
    void tap(const Texts&... texts) {
        (tapText(texts), ...);
    }
    void tapPicture(std::string_view name);
    void tapAt(Point position);
    /// Moves the finger at an even speed, and lifts it at once: a short time makes a fling.
    void drag(Point from, Point to, double seconds = 0.3);

    // Each of these is followed by one frame.
    void touch(TouchPhase phase, Point position);
    void pressBack();
    void typeText(std::string_view text);
    void pressKey(EditKey key);
    void turnWheel(Point position, double notches);
    void goToBackground();
    void returnToForeground();
    /// One fix, which is lost unless the app is asking for fixes. The accuracy is in metres.
    void fix(GeoPosition position, double accuracy = 5);
    void switchLocation(bool on);
    /// Degrees. The phone stays as it is held: a sensor that starts later gives this reading too.
    void heading(double degrees, double accuracy = GOOD_HEADING_ACCURACY);
    void look(double yaw, double pitch);
    /// Needs `device.camera.supported`.
    void showCamera(Bitmap picture);
    void loseGpuContext();

    /// From now on a fix of this place comes whenever the app starts asking for fixes, and then every second, also
    /// after a relaunch. It may be called before the launch.
    void standAt(GeoPosition position, double accuracy = 5);
    /// Ends those fixes.
    void loseSignal() { _place.reset(); }
    /// A place on a road of the packaged park.
    GeoPosition placeInPark() const;

    /// Draws the present frame, at the screen's size in pixels.
    Bitmap screenshot();
    void screenshot(const std::filesystem::path& pngFile);

    /// A singleton of the running app: `phone.get<MissionsModel>()`.
    template <class T>
    T& get() {
        waitUntil([this] { return app().injector() != nullptr; });
        return app().injector()->get<T>();
    }
    /// Throws while it is not running.
    App& app();

    FakeDevice device;
    /// What the next launch is built with. Its debug switches are off.
    BuildSettings settings;
    /// QUILLMONT_SEED, or 1.
    std::uint64_t seed = 1;
    LogRecorder log;
    /// How many frames a real phone would have had to draw.
    int changedFrames = 0;
    /// For measuring: they enclose the app's own work on a launch, a frame or a touch, as opposed to that of the test.
    Signal<> workBegan;
    Signal<> workEnded;
    Signal<> frameEnded;

private:
    using Things = std::vector<Sight::Thing> Sight::*;

    void tapText(std::string_view text);
    void tapThing(Things things, std::string_view name);
    Sight::Thing find(Things things, std::string_view name);
    bool anyText(const std::function<bool(std::string_view)>& matches);
    void waitFor(std::string_view what, const std::function<bool()>& condition, double seconds);
    [[noreturn]] void giveUpOn(std::string_view what);
    Point toPixels(Point position);
    void sendFix(GeoPosition position, double accuracy);
    void readSensors();
    void quit();

    Options _options;
    std::optional<std::pair<GeoPosition, double>> _place;
    int _framesToNextFix = 0;
    std::optional<Heading> _heading;
    std::optional<Orientation> _orientation;
    bool _headingIsKnown = false;
    bool _orientationIsKnown = false;

    std::optional<TemporaryDirectory> _ownPackage;
    ManualClock _clock;
    std::unique_ptr<CurlHttpClient> _realHttp;
    std::unique_ptr<IKeyValueStore> _realStore;
    std::unique_ptr<OffscreenGl> _gl;
    std::unique_ptr<App> _app;
};

} // namespace qm
