/*
 * Compiles small gettext catalogues with msgfmt into a temporary folder, then switches languages
 * over the event bus and checks the translations, the fallback and the announced changes. A
 * dispatched LanguageEvent::SET is mapped to SetLanguageCommand, and a listener for
 * LanguageEvent::CHANGED fills `changes`. The current language outlives a fixture, so the
 * destructor resets it for the next test.
 */
#include "base/context/Context.h"
#include "base/files/FileUtils.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/SetLanguageCommand.h"
#include "services/locale/Translate.h"
#include "support/LogRecorder.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeSystem.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

class Language : public testing::Test {
protected:
    Language() {
        system.folders.application = folder.path();
        compile("en", R"(msgid "Hello"
                         msgstr "Howdy")");
        // msgfmt leaves out entries with an empty msgstr, so French has no "Hello" and the lookup
        // gives back the key, not the English "Howdy".
        compile("fr", R"(msgid "${count} stars"
                         msgstr "${count} étoiles"
                         msgid "Hello"
                         msgstr "")");
        context.injector().mapReference<ISystem>(system);
        context.mapCommand<LanguageEvent, SetLanguageCommand>(LanguageEvent::SET);
        context.listen<LanguageEvent>(context.bus(), LanguageEvent::CHANGED,
                                      [this](const LanguageEvent& event) { changes.push_back(event.language); });
    }
    ~Language() override { Locale::reset(); }

    std::string catalogue(const std::string& language) const { return folder.path() / "locale" / (language + ".mo"); }

    void compile(const std::string& language, const std::string& entries) const {
        const std::string source = catalogue(language) + ".po";
        // The entry with the empty msgid is the catalogue's header; its charset lets msgfmt accept
        // the "é".
        FileUtils::writeUTFBytesToFile(source,
                                       R"(msgid "" msgstr "Content-Type: text/plain; charset=UTF-8\n" )" + entries);
        ASSERT_EQ(std::system(("msgfmt -o '" + catalogue(language) + "' '" + source + "'").c_str()), 0);
    }

    void set(std::string_view language) { context.bus().dispatchEvent(LanguageEvent::set(language)); }

    TestLoop time;
    LogRecorder log;
    TemporaryDirectory folder;
    FakeSystem system;
    Context context;
    std::vector<std::string> changes;
};

TEST_F(Language, TranslatesWithACatalogueFromMsgfmtAndFallsBackOnEnglish) {
    EXPECT_EQ(_("${count} stars", {{"count", 3}}), "3 stars");

    set("fr");
    EXPECT_EQ(_("${count} stars", {{"count", 3}}), "3 étoiles");
    EXPECT_EQ(_("Hello"), "Hello");
    // The empty key belongs to the header entry, whose text must not show up as a translation.
    EXPECT_EQ(_(""), "");

    set("fr");
    set("de");
    // No "de" catalogue exists, so English takes over and is what the change event names.
    EXPECT_EQ(_("Hello"), "Howdy");
    EXPECT_THAT(changes, ElementsAre("fr", "fr", "en"));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Language, ADamagedCatalogueRaisesAnErrorAndTheEarlierOneStays) {
    set("en");
    const Bytes whole = FileUtils::readByteArrayFromFile(catalogue("fr"));
    Bytes wrongKind = whole, endless = whole;
    // The file's magic number begins with a zero byte in neither byte order.
    wrongKind[0] = 0;
    std::fill_n(endless.begin() + 8, 4, 0xFF); // The number of messages.

    for (const Bytes& damaged : {Bytes(), Bytes(whole.begin(), whole.end() - 5), wrongKind, endless}) {
        FileUtils::writeByteArrayToFile(damaged, catalogue("fr"));
        EXPECT_THROW(set("fr"), std::runtime_error);
    }
    EXPECT_EQ(Locale::language(), "en");
    EXPECT_EQ(_("Hello"), "Howdy");
    // A failed switch announces nothing.
    EXPECT_THAT(changes, ElementsAre("en"));
}

} // namespace
} // namespace qm
