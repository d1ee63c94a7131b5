/*
 * Settles the simulated phone's directories, screen, seed and language from environment variables.
 * Reading resolves each in one pass, with a default for a variable that is unset or empty, and a
 * malformed screen or seed ends it with an exception that quotes the text. The result is a plain
 * value, whose screen and language can then be copied into a device description.
 */
#include "hosts/desktop/phone/Environment.h"

#include "hosts/common/Language.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace qm {

namespace {

constexpr int LONGEST_SCREEN_SIDE = 8192;

// A variable that is set but empty counts as unset, so an empty QUILLMONT_SEED gives a random seed
// and no error.
std::string variable(const char* name, const std::string& fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no digit, so "12ab" parses as 12 and is
    // caught by the check of the end. A minus sign or a number beyond 64 bits sets the error code.
    if (const auto result = std::from_chars(text.data(), end, seed); result.ec != std::errc() || result.ptr != end) {
        throw std::runtime_error("QUILLMONT_SEED must be a whole number, not " + text);
    }
    return seed;
}

} // namespace

Environment::Screen Environment::Screen::parse(const std::string& text) {
    Screen screen;
    char excess = 0;
    // The last field catches trailing text: "750x1334@326x" fills four fields and is refused. The
    // width of five keeps the integers from overflowing, and a sixth digit fails to match the
    // separator.
    const int fields =
        std::sscanf(text.c_str(), "%5dx%5d@%5lf%c", &screen.width, &screen.height, &screen.density, &excess);
    // Both comparisons are false for NaN, which `sscanf` accepts as a density.
    const auto fits = [](double value) { return value >= 1 && value <= LONGEST_SCREEN_SIDE; };
    if (fields != 3 || !fits(screen.width) || !fits(screen.height) || !fits(screen.density)) {
        throw std::runtime_error("QUILLMONT_SCREEN must look like 750x1334@326, not " + text);
    }
    return screen;
}

Environment Environment::read() {
    namespace fs = std::filesystem;
    const fs::path home = variable("HOME", ".");
    const fs::path userData = variable("XDG_DATA_HOME", home / ".local/share");
    const std::string screen = variable("QUILLMONT_SCREEN");
    const std::string seed = variable("QUILLMONT_SEED");
    return {
        .directories = {.application = fs::absolute(variable("QUILLMONT_APP_DIR", "build/app")),
                        .storage = fs::absolute(variable("QUILLMONT_STORAGE_DIR", userData / "quillmont-mission")),
                        .documents = fs::absolute(variable("XDG_DOCUMENTS_DIR", home / "Documents"))},
        .screen = screen.empty() ? Screen{} : Screen::parse(screen),
        .seed = seed.empty() ? std::random_device()() : parseSeed(seed),
        .language = languageOfLocale(variable("LANG")),
    };
}

void Environment::describe(DeviceInfo& info) const {
    info.screenWidth = screen.width;
    info.screenHeight = screen.height;
    info.screenDensity = screen.density;
    info.language = language;
}

} // namespace qm
