#include "support/Journey.h"

namespace qm {

void Journey::launchToHome(const TestPhone::Options& options) {
    phone.launch(options);
    phone.waitForScreen("homeScreen");
}

void Journey::relaunchToHome() {
    phone.relaunch();
    phone.waitForScreen("homeScreen");
}

void Journey::TearDown() {
    // What goes wrong while the app closes counts too.
    phone.kill();

    std::vector<std::string> unexpected = phone.log.errors;
    for (const std::string& words : _expectedErrors) {
        EXPECT_THAT(phone.log.errors, testing::Contains(testing::HasSubstr(words)));
        std::erase_if(unexpected, [&](const std::string& line) { return line.find(words) != line.npos; });
    }
    EXPECT_THAT(unexpected, testing::IsEmpty()) << "The app has logged errors";
}

} // namespace qm
