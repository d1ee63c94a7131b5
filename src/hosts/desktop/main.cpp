#include "hosts/desktop/DesktopPhone.h"
#include "hosts/desktop/phone/Environment.h"
#include "hosts/desktop/phone/ThrownStacks.h"

#include <cstdio>
#include <cstdlib>

// The desktop's own libraries, D-Bus and the GPU driver, never free everything. The tests look for the app's leaks.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main() {
    qm::ThrownStacks::install();
    try {
        qm::DesktopPhone(qm::Environment::read()).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return EXIT_FAILURE;
    }
}
