/*
 * Turns lines of text into actions on a test phone and reports the outcome as JSON. A line is
 * split into a name and its arguments; two commands that take words are handled on their own, and
 * the others are looked up in a table by name and count of numbers. Whatever a command throws
 * becomes an entry in the phone's error log. The answer then collects the screen and the recorded
 * events, and empties the records, so each event is told once.
 */
#include "drive/Driver.h"

#include "base/value/Json.h"
#include "hosts/desktop/phone/Environment.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace qm {

namespace {

using Numbers = std::vector<double>;

// The count is matched exactly before run is called, so run may index its numbers without a check.
struct DriveCommand {
    std::string_view name;
    std::size_t numbers;
    void (*run)(TestPhone& phone, const Numbers& n);
};

template <TouchPhase PHASE>
void touch(TestPhone& phone, const Numbers& n) {
    phone.touch(PHASE, {n[0], n[1]});
}

void fix(TestPhone& phone, const Numbers& n) {
    phone.fix({n[0], n[1]}, n[2]);
}

constexpr DriveCommand COMMANDS[] = {
    {"wait", 1, [](TestPhone& phone, const Numbers& n) { phone.wait(n[0]); }},
    {"down", 2, touch<TouchPhase::BEGAN>},
    {"move", 2, touch<TouchPhase::MOVED>},
    {"up", 2, touch<TouchPhase::ENDED>},
    {"back", 0, [](TestPhone& phone, const Numbers&) { phone.pressBack(); }},
    {"background", 0, [](TestPhone& phone, const Numbers&) { phone.goToBackground(); }},
    {"foreground", 0, [](TestPhone& phone, const Numbers&) { phone.returnToForeground(); }},
    {"fix", 3, fix},
    {"heading", 1, [](TestPhone& phone, const Numbers& n) { phone.heading(n[0]); }},
    {"look", 2, [](TestPhone& phone, const Numbers& n) { phone.look(n[0], n[1]); }},
};

/// None unless the text is nothing but numbers.
std::optional<Numbers> parseNumbers(const std::string& text) {
    // White space is skipped before each look for the end, so trailing blanks do no harm. Empty
    // text gives an empty list, not none, which is what lets "back" match its count of 0; "1 x"
    // gives none.
    Numbers numbers;
    std::istringstream stream(text);
    while (!(stream >> std::ws).eof()) {
        if (!(stream >> numbers.emplace_back())) {
            return std::nullopt;
        }
    }
    return numbers;
}

} // namespace

Driver::Driver() {
    const Environment environment = Environment::read();
    // Folders, settings and seed are set before the launch, so that the app starts with them.
    _phone.device.system.folders = environment.directories;
    _phone.settings = BuildSettings::compiled();
    _phone.seed = environment.seed;
    _phone.launch({.language = environment.language, .realHttp = true, .realStore = true});
}

std::string Driver::answer(const std::string& line) {
    try {
        execute(line);
    } catch (const std::exception& problem) {
        _phone.log.errors.emplace_back(problem.what());
    }
    FakeDevice& device = _phone.device;
    Value answer = _phone.sight().toValue();
    answer["analytics"] = device.socialNetwork.eventNames();
    answer["sounds"] = std::exchange(device.speaker.sounds, {});
    answer["vibrations"] = std::exchange(device.vibrator.vibrations, 0);
    answer["errors"] = std::exchange(_phone.log.errors, {});
    device.socialNetwork.events.clear();
    return Json::write(answer);
}

void Driver::execute(const std::string& line) {
    std::string name;
    std::string arguments;
    std::istringstream stream(line);
    std::getline(stream >> name >> std::ws, arguments);
    // If nothing but blanks is left, npos + 1 is 0 and the whole text is erased.
    arguments.erase(arguments.find_last_not_of(" \t\r") + 1);

    if (name == "location" && (arguments == "on" || arguments == "off")) {
        return _phone.switchLocation(arguments == "on");
    }
    if (name == "shot" && !arguments.empty()) {
        _phone.screenshot(arguments);
        return _phone.frame();
    }
    const auto numbers = parseNumbers(arguments);
    for (const DriveCommand& command : COMMANDS) {
        if (command.name == name && numbers && command.numbers == numbers->size()) {
            return command.run(_phone, *numbers);
        }
    }
    throw std::runtime_error("Not a command: " + line);
}

} // namespace qm
