/*
 * Hosts the app in the test's own process and moves it on one frame at a time. launch builds the
 * app from the settings, the options and the devices, and quit takes it down before the next
 * launch. Touches, keys and sensor readings are handed to the app and followed by frame, which
 * advances the virtual clock, feeds the sensors and lets the app work. The waiting methods repeat
 * frame until a look at the screen satisfies them, and otherwise throw with a list of what was
 * shown. Whatever needs the app throws while none is running.
 */
#include "support/TestPhone.h"

#include "base/files/FileUtils.h"
#include "base/loop/FramePacer.h"
#include "base/math/Numbers.h"
#include "engine/display/Stage2D.h"
#include "engine/gpu/BitmapCodec.h"
#include "hosts/common/EncryptedStore.h"
#include "hosts/common/Orientations.h"
#include "hosts/desktop/phone/CurlHttpClient.h"
#include "hosts/desktop/phone/Environment.h"
#include "hosts/desktop/phone/PackagedPark.h"
#include "hosts/desktop/phone/ThrownStacks.h"
#include "services/Globals.h"
#include "support/OffscreenGl.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace qm {

namespace {

/// What keeps moving for so long, such as a pulsing button, is tapped as it is.
constexpr int MOST_FRAMES_TO_COME_TO_REST = 3 * FRAMES_PER_SECOND;

// Each request with the file, relative to the application directory, whose content answers it.
constexpr std::pair<const char*, const char*> SERVED_FILES[] = {
    {"connect/node/109343", "data/map.json"},
    {"hotspot.json", "data/hotspots.json"},
};

int framesIn(double seconds) {
    return toInt32(roundHalfUp(seconds * FRAMES_PER_SECOND));
}

// Searches from the back of the list, where the frontmost things are. The result is a copy, so it
// may outlive the list, which callers often take from a temporary Sight.
std::optional<Sight::Thing> frontmost(const std::vector<Sight::Thing>& things, std::string_view name) {
    const auto found =
        std::find_if(things.rbegin(), things.rend(), [&](const auto& thing) { return thing.name == name; });
    return found == things.rend() ? std::nullopt : std::optional(*found);
}

bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Puts a space before each quoted name, which is why the message in giveUpOn has none after
// "Texts:" and "Pictures:".
std::string namesOf(const std::vector<Sight::Thing>& things) {
    std::string names;
    for (const Sight::Thing& thing : things) {
        names += " \"" + thing.name + "\"";
    }
    return names;
}

/// Gives a sensor that has just been started the reading that it has missed.
template <class Sensor, class Reading>
void catchUp(Sensor& sensor, const std::optional<Reading>& reading, bool& isKnown) {
    // The flag takes over the sensor's running state on every call. A stopped sensor leaves it
    // false, so the first frame that finds the sensor running sends the reading, and later frames
    // do not repeat it until heading or look clears the flag.
    if (!std::exchange(isKnown, sensor.running) && reading) {
        RunLoop::guarded([&] { sensor.send(*reading); });
    }
}

} // namespace

TestPhone::TestPhone()
    : settings{.server = "https://localhost",
               .parkSite = "https://localhost",
               .socialAppId = "",
               .writer = {},
               .debugWriter = {}} {
    ThrownStacks::install();
    const Environment environment = Environment::read();
    environment.describe(device.system.deviceInfo);
    device.system.folders.application = environment.directories.application;
    // The seed of the environment counts only if the variable is set; otherwise the member keeps
    // its own default.
    seed = std::getenv("QUILLMONT_SEED") ? environment.seed : seed;

    for (const auto& [request, file] : SERVED_FILES) {
        if (const auto path = environment.directories.application / file; std::filesystem::exists(path)) {
            // The content is read now, so later changes to the files, as in ownPackage, do not
            // change these replies.
            device.http.reply(request, FileUtils::readUTFBytesFromFile(path));
        }
    }
}

// Defined here because the header only declares CurlHttpClient and OffscreenGl, and a unique_ptr
// needs the complete type to delete them.
TestPhone::~TestPhone() = default;

const std::filesystem::path& TestPhone::ownPackage() {
    namespace fs = std::filesystem;
    fs::path& application = device.system.folders.application;
    if (!_ownPackage) {
        // In one step the phone is pointed at the new, empty directory and the old path is kept as
        // the source of the copies. Later calls skip all this and return the same directory.
        const fs::path packaged = std::exchange(application, _ownPackage.emplace().path());
        fs::copy(packaged / "data", application / "data", fs::copy_options::recursive);
        // Visits a directory before what is in it, so the parent of each link already exists. What
        // was copied from "data" is found in place and stays a real file, since writing through a
        // link would change the shared package.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(packaged)) {
            const fs::path twin = application / entry.path().lexically_relative(packaged);
            if (entry.is_directory()) {
                fs::create_directory(twin);
            } else if (!fs::exists(twin)) {
                fs::create_symlink(entry.path(), twin);
            }
        }
    }
    return application;
}

void TestPhone::useServer(const std::string& address) {
    const std::filesystem::path& application = ownPackage();
    Value config = FileUtils::readJSONFromFile(application / "data/config.json");
    // The placeholder is written to the file literally, after the address.
    config["serverURL"] = address + "/${name}";
    FileUtils::writeJSONToFile(config, application / "data/config.json");
    // launch copies the settings, so an app that is already running keeps the server it was built
    // with.
    settings.server = address;
}

void TestPhone::launch(const Options& options) {
    // The old app must be gone before the clock, the HTTP client and the store that it points to
    // are replaced below.
    quit();
    _options = options;

    DeviceInfo& info = device.system.deviceInfo;
    if (!options.screen.empty()) {
        Environment{.directories = {}, .screen = Environment::Screen::parse(options.screen), .language = {}}.describe(
            info);
    }
    info.language = options.language;
    info.platform = options.platform;
    if (options.platform == Platform::IOS) {
        info.os = "iOS 17";
        info.manufacturer = "iOS";
    }

    // A copy, so that the debug option of one launch does not stick to the settings of the next.
    // Switches that the settings already have on stay on.
    BuildSettings built = settings;
    built.debugEnabled |= options.debug;
    built.loggingEnabled |= options.debug;
    _realHttp = options.realHttp ? std::make_unique<CurlHttpClient>(HttpRules{}, options.certificates) : nullptr;
    _realStore = options.realStore ? std::make_unique<EncryptedStore>(device.system.folders.storage) : nullptr;

    // Read before the clock is reset, and made the launch time of the new one: the date goes on
    // across launches while the time since the launch starts again.
    const double now = _clock.timestamp();
    _clock = {};
    _clock.launchTimestamp = now;
    App::Host host{device.interfaces(_realHttp.get(), _realStore.get()), _clock, seed, built};
    // An eager context has to exist before the app is constructed. A lazy one is made by the
    // callback, when the app first asks for it.
    if (options.eagerGpu) {
        _gl = std::make_unique<OffscreenGl>(info.screenWidth, info.screenHeight);
    } else {
        host.openGpuLazily = [this] { _gl = std::make_unique<OffscreenGl>(); };
    }
    workBegan.dispatch();
    _app = std::make_unique<App>(std::move(host));
    workEnded.dispatch();
}

void TestPhone::relaunch() {
    if (_app) {
        // Lets the app go to the background first, as it would on a real phone, before launch
        // destroys it. kill leaves this step out.
        _app->stage().deactivate();
    }
    launch();
}

void TestPhone::kill() {
    // Taken before the app is destroyed and put back afterwards, which undoes whatever its
    // destruction writes to the store.
    const auto stored = device.store.items;
    quit();
    device.store.items = stored;
}

/// The system takes back whatever a process that ends has left switched on.
void TestPhone::quit() {
    if (!_app) {
        return;
    }
    // The app goes first, while the graphics context and the devices that it uses are still there.
    // The switches are reset after it, so that nothing it does on its way out can turn them on
    // again.
    _app.reset();
    _gl.reset();
    device.location.running = device.location.requestIsOpen = false;
    device.heading.running = device.motion.running = device.camera.running = false;
    device.system.keepAwake = false;
    // An alert left open would still count as visible text after the next launch, and would take
    // the taps of tapText.
    device.dialogs.open.clear();
}

App& TestPhone::app() {
    if (!_app) {
        throw std::logic_error("The app is not running");
    }
    return *_app;
}

void TestPhone::frame() {
    App& running = app();
    // A real transfer needs real time. Without this pause the virtual clock would run through a
    // timeout long before the server could answer.
    if (_realHttp && _realHttp->hasOpenTransfers()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
    }
    _clock.advance(FRAME_MILLISECONDS);
    workBegan.dispatch();
    // Sensors are fed after the clock has moved, so a fix carries the time of this frame.
    readSensors();
    if (running.advanceFrame()) {
        ++changedFrames;
        if (_options.eagerGpu) {
            running.stage().draw();
        }
    }
    workEnded.dispatch();
    frameEnded.dispatch();
}

void TestPhone::readSensors() {
    if (!device.location.running) {
        // Zero makes the first frame after a start send a fix at once. The counter is then set to
        // a second's worth of frames and sends again when it has run down.
        _framesToNextFix = 0;
    } else if (_place && --_framesToNextFix <= 0) {
        _framesToNextFix = FRAMES_PER_SECOND;
        sendFix(_place->first, _place->second);
    }
    catchUp(device.heading, _heading, _headingIsKnown);
    catchUp(device.motion, _orientation, _orientationIsKnown);
}

void TestPhone::wait(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) {
        frame();
    }
}

void TestPhone::waitUntil(const std::function<bool()>& condition, double seconds) {
    waitFor("a condition", condition, seconds);
}

void TestPhone::waitForScreen(std::string_view id, double seconds) {
    // Both answers come from the same look at the screen, so a screen that is still sliding in
    // does not count.
    const auto hasArrived = [&] {
        const Sight seen = sight();
        return contains(seen.screens, id) && !seen.inTransition;
    };
    waitFor(id, hasArrived, seconds);
}

void TestPhone::waitForText(std::string_view text, double seconds) {
    waitFor(
        text, [&] { return sees(text); }, seconds);
}

void TestPhone::waitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last. A time of two
    // frames thus gives three tests, and a time of zero gives one test and no frame.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            giveUpOn(what);
        }
        frame();
    }
}

void TestPhone::giveUpOn(std::string_view what) {
    const Sight seen = sight();
    throw std::runtime_error(fmt::format("Gave up on: {}\nScreens: {}\nTexts:{}\nPictures:{}\nErrors: {}", what,
                                         fmt::join(seen.screens, ", "), namesOf(seen.texts), namesOf(seen.pictures),
                                         fmt::join(log.errors, "\n")));
}

Sight TestPhone::sight() {
    return Sight::of(app());
}

bool TestPhone::sees(std::string_view text) {
    return anyText([&](std::string_view shown) { return shown == text; });
}

bool TestPhone::mentions(std::string_view words) {
    return anyText([&](std::string_view shown) { return shown.find(words) != shown.npos; });
}

// Gathers the texts on the stage and the titles, messages and option labels of the open native
// alerts, and succeeds if one of them matches.
bool TestPhone::anyText(const std::function<bool(std::string_view)>& matches) {
    std::vector<std::string> texts;
    for (const Sight::Thing& text : sight().texts) {
        texts.push_back(text.name);
    }
    for (const NativeAlert& alert : device.dialogs.open) {
        texts.insert(texts.end(), {alert.title, alert.message});
        for (const NativeAlert::Option& option : alert.options) {
            texts.push_back(option.label);
        }
    }
    return std::any_of(texts.begin(), texts.end(), matches);
}

bool TestPhone::seesPicture(std::string_view name) {
    return frontmost(sight().pictures, name).has_value();
}

bool TestPhone::isOnScreen(std::string_view id) {
    return contains(sight().screens, id);
}

Sight::Thing TestPhone::text(std::string_view text) {
    return find(&Sight::texts, text);
}

Sight::Thing TestPhone::picture(std::string_view name) {
    return find(&Sight::pictures, name);
}

Sight::Thing TestPhone::find(Things things, std::string_view name) {
    if (const auto thing = frontmost(sight().*things, name)) {
        return *thing;
    }
    // Never returns, so no value is needed after it.
    giveUpOn(name);
}

void TestPhone::tapText(std::string_view text) {
    waitForText(text);
    // While a native alert is open, the text is chosen as one of its options, even if the stage
    // shows the same text.
    if (device.dialogs.open.empty()) {
        return tapThing(&Sight::texts, text);
    }
    device.dialogs.choose(std::string(text));
    frame();
}

void TestPhone::tapPicture(std::string_view name) {
    tapThing(&Sight::pictures, name);
}

void TestPhone::tapThing(Things things, std::string_view name) {
    std::optional<Sight::Thing> target;
    int framesWithinReach = 0;
    // Compares the thing with how it was at the previous test. The first test has nothing to
    // compare with, so at least one frame passes before a tap. A thing that keeps changing is
    // accepted once it has been within reach for more than the permitted number of tests, which
    // need not be consecutive.
    const auto isReady = [&] {
        const Sight seen = sight();
        const auto before = std::exchange(target, frontmost(seen.*things, name));
        if (!target || seen.inTransition || !Sight::isWithinReach(*target)) {
            return false;
        }
        const bool isAtRest = before && before->area == target->area && before->alpha == target->alpha;
        return isAtRest || ++framesWithinReach > MOST_FRAMES_TO_COME_TO_REST;
    };
    waitFor("tapping " + std::string(name), isReady, PATIENCE);
    tapAt(target->area.center());
}

void TestPhone::tapAt(Point position) {
    touch(TouchPhase::BEGAN, position);
    touch(TouchPhase::ENDED, position);
}

void TestPhone::drag(Point from, Point to, double seconds) {
    // At least one move is made, even for a time of zero. With four steps from x 200 to x 100 the
    // finger moves to 175, 150, 125 and 100, and is lifted there. Press and lift add a frame each.
    const int steps = std::max(framesIn(seconds), 1);
    touch(TouchPhase::BEGAN, from);
    for (int step = 1; step <= steps; ++step) {
        touch(TouchPhase::MOVED, from + (to - from) * step / steps);
    }
    touch(TouchPhase::ENDED, to);
}

Point TestPhone::toPixels(Point position) {
    // Stage2D is asked for its scale only once the app has an injector; until then the position is
    // passed on unscaled.
    return app().injector() ? position * Globals::stage2D().contentScaleFactor() : position;
}

void TestPhone::touch(TouchPhase phase, Point position) {
    // Listeners get one pair of signals for the touch itself and another from the frame that
    // follows.
    workBegan.dispatch();
    app().stage().touch(phase, toPixels(position));
    workEnded.dispatch();
    frame();
}

void TestPhone::pressBack() {
    app().stage().pressBack();
    frame();
}

void TestPhone::typeText(std::string_view text) {
    app().stage().typeText(text);
    frame();
}

void TestPhone::pressKey(EditKey key) {
    app().stage().pressKey(key);
    frame();
}

void TestPhone::turnWheel(Point position, double notches) {
    app().stage().turnWheel(toPixels(position), notches);
    frame();
}

void TestPhone::goToBackground() {
    app().stage().deactivate();
    frame();
}

void TestPhone::returnToForeground() {
    app().stage().activate();
    frame();
}

void TestPhone::fix(GeoPosition position, double accuracy) {
    sendFix(position, accuracy);
    frame();
}

// Runs no frame, because readSensors calls it from within one.
void TestPhone::sendFix(GeoPosition position, double accuracy) {
    RunLoop::guarded([&] {
        device.location.send({.latitude = position.latitude,
                              .longitude = position.longitude,
                              .horizontalAccuracy = accuracy,
                              .verticalAccuracy = accuracy,
                              .timestamp = _clock.timestamp()});
    });
}

void TestPhone::standAt(GeoPosition position, double accuracy) {
    // Nothing is sent here. If fixes are already coming, the new place is reported when the next
    // one is due.
    _place = {position, accuracy};
}

GeoPosition TestPhone::placeInPark() const {
    return PackagedPark::read(device.system.folders.application).start;
}

void TestPhone::switchLocation(bool on) {
    RunLoop::guarded([&] { device.location.setMuted(!on); });
    frame();
}

void TestPhone::heading(double degrees, double accuracy) {
    _heading = {degrees, accuracy};
    // Makes readSensors send the new reading during the frame below, even if the sensor has long
    // been running.
    _headingIsKnown = false;
    frame();
}

void TestPhone::look(double yaw, double pitch) {
    _orientation = Orientations::looking(yaw, pitch);
    _orientationIsKnown = false;
    frame();
}

void TestPhone::showCamera(Bitmap picture) {
    RunLoop::guarded([&] { device.camera.send(std::move(picture)); });
    frame();
}

void TestPhone::loseGpuContext() {
    // Without eager drawing there may be no context yet, but the app is told of the loss all the
    // same.
    if (_gl) {
        _gl->recreate();
    }
    app().stage().handleContextRecreated();
    frame();
}

Bitmap TestPhone::screenshot() {
    return app().stage().drawToBitmap();
}

void TestPhone::screenshot(const std::filesystem::path& pngFile) {
    FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(screenshot()), pngFile);
}

} // namespace qm
