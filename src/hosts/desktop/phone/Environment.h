#pragma once

#include "device/ISystem.h"

#include <cstdint>
#include <optional>

namespace qm {

/// What the environment variables say about the simulated phone, on the desktop and in tests.
struct Environment {
    struct Screen {
        /// Reads "750x1334@326". Throws when the text is not of that form.
        static Screen parse(const std::string& text);

        /// Pixels.
        int width = 750;
        int height = 1334;
        /// Pixels an inch.
        double density = 326;
    };

    /// Throws, naming the variable, when a value makes no sense.
    static Environment read();

    /// Puts the screen and the language into a device's description.
    void describe(DeviceInfo& info) const;

    /// QUILLMONT_APP_DIR, QUILLMONT_STORAGE_DIR, and the user's own documents.
    Directories directories;
    /// QUILLMONT_SCREEN.
    Screen screen;
    /// QUILLMONT_SEED, or a random one.
    std::uint64_t seed = 0;
    /// LANG.
    std::string language;
};

} // namespace qm
