#include "hosts/desktop/DesktopPhone.h"
#include "hosts/desktop/phone/Environment.h"

#include <cstdio>
#include <cstdlib>

int main() {
    try {
        qm::DesktopPhone(qm::Environment::read()).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s\n", problem.what());
        return EXIT_FAILURE;
    }
}
