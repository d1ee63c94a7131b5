/*
 * Opens five native alerts and closes them from the newest to the oldest, to check that a handler
 * runs only for the OK of its own alert.
 */
#include "services/alerts/Alert.h"

#include "services/Globals.h"
#include "support/TestStage.h"
#include "support/fakes/FakeDevice.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

TEST(Alert, EachNativeAlertRunsAtMostOneHandlerOfItsOwn) {
    TestStage screen;
    FakeDevice device;
    const Globals globals(device.interfaces(), screen.layer);
    device.dialogs.supported = true;
    std::vector<std::string> chosen;
    const auto show = [&](const std::string& name) {
        // The handler copies the name, because the string made for this call is gone by the time
        // of the answer.
        Alert::show(name, "", {AlertButtonDescriptor::cancel(), AlertButtonDescriptor::OK([&, name] {
                                   chosen.push_back(name);
                               })});
    };

    for (const char* name : {"outlives the app", "confirmed", "cancelled", "dismissed", "out of range"}) {
        show(name);
    }
    EXPECT_EQ(device.dialogs.open[1].id, device.dialogs.open[0].id + 1);
    EXPECT_EQ(device.dialogs.open[0].options.at(1).style, 3);
    // Buttons count from 0, so 2 lies past the last one.
    device.dialogs.close(2);
    device.dialogs.close(IDialogs::DISMISSED);
    device.dialogs.choose("Cancel");
    device.dialogs.choose("OK");
    // The alert still open must find no handler afterwards.
    Alert::reset();
    device.dialogs.choose("OK");
    EXPECT_THAT(chosen, testing::ElementsAre("confirmed"));
}

} // namespace
} // namespace qm
