/*
 * Moves the app under test between screens, collects mission items directly in the model, and
 * judges the app's error log after each test. The steps between screens wait for the new screen,
 * so that the next tap finds it.
 */
#include "support/Journey.h"

#include "widgets/TextureName.h"

namespace qm {

void Journey::launchToHome(const TestPhone::Options& options) {
    phone.launch(options);
    phone.waitForScreen("homeScreen");
}

void Journey::relaunchToHome() {
    phone.relaunch();
    phone.waitForScreen("homeScreen");
}

void Journey::openMenu() {
    phone.tapPicture(TextureName::MENU_BUTTON);
    phone.waitForScreen("menu");
}

void Journey::collectAllBut(MissionId id, int left) {
    // With 10 items, 4 collected and `left` at 2, this marks four more and stops at 8.
    for (MissionVO& marked = mission(id); marked.itemsTotal() - marked.itemsCollected() > left;) {
        marked.markItemAsCollected(marked.getNextNotCollectedItem()->id);
    }
}

void Journey::collectEverything() {
    for (const auto& each : missions().missions()) {
        collectAllBut(each->id, 0);
    }
}

void Journey::TearDown() {
    // What goes wrong while the app closes counts too.
    phone.kill();

    std::vector<std::string> unexpected = phone.log.errors;
    for (const std::string& words : _expectedErrors) {
        EXPECT_THAT(phone.log.errors, testing::Contains(testing::HasSubstr(words)));
        // Erases from the copy only, so one logged line can meet several expectations.
        std::erase_if(unexpected, [&](const std::string& line) { return line.find(words) != line.npos; });
    }
    EXPECT_THAT(unexpected, testing::IsEmpty()) << "The app has logged errors";
}

} // namespace qm
