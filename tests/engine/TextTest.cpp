/*
 * Checks how text is broken into lines, placed, parsed from HTML and measured. The layout tests
 * use a made-up font with round widths, so their expected positions can be worked out by hand. The
 * tests on the Texts fixture use a font library over the built app's fonts, whose path is relative
 * to the working directory.
 */
#include "base/text/Utf8.h"
#include "engine/text/BitmapText.h"
#include "engine/text/Html.h"
#include "engine/text/TrueTypeText.h"

#include <gmock/gmock.h>

#include <map>

namespace qm {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// Every character is ten wide and twenty high, and "AV" is set three closer.
std::shared_ptr<BitmapFont> typewriter() {
    auto font = std::make_shared<BitmapFont>("Typewriter", BitmapFont::Metrics{20, 20, 15});
    for (char32_t code = U' '; code <= U'ÿ'; ++code) {
        font->addGlyph(code, {{}, {}, 10});
    }
    font->addKerning(U'A', U'V', -3);
    return font;
}

TextLayout layOut(std::string_view text, std::optional<double> width, TextFormat format = {}) {
    return TextLayout({{{Utf8::decode(text), format}, typewriter()}}, width, true);
}

Lines linesOf(const TextLayout& layout) {
    // Characters on the same baseline make a line, and the map's order puts the lines from top to
    // bottom. This needs the characters of a line to have exactly the same y.
    std::map<double, std::u32string> byBaseline;
    for (const auto& character : layout.characters()) {
        byBaseline[character.pen.y] += character.code;
    }
    Lines lines;
    for (const auto& [baseline, text] : byBaseline) {
        lines.push_back(Utf8::encode(text));
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const std::pair<std::string, Lines> cases[] = {
        {"une fée là", {"une ", "fée là"}},     {"howdy! all", {"howdy! ", "all"}},   {"hold-up!", {"hold-", "up!"}},
        {"a oui\u00A0!", {"a ", "oui\u00A0!"}}, {"teotihuacan", {"teotih", "uacan"}}, {"a\n\nb", {"a\n", "\n", "b"}},
    };
    // A width of 60 holds six characters. The space after "howdy!" is a seventh that may hang
    // over, and a word with no place to break is cut after its sixth.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(linesOf(layOut(text, 60)), lines);
    }
    // Even with no width at all, a line takes one character, so the layout comes to an end.
    EXPECT_THAT(linesOf(layOut("ab", 0)), ElementsAre("a", "b"));
}

TEST(TextLayout, CentresWhatIsVisibleOfEachLine) {
    const TextLayout layout = layOut("AV longer", 70, {.align = TextAlign::CENTER, .letterSpacing = 1, .leading = 4});
    // "longer" is 6 * 10 + 5 * 1 = 65 wide, with no spacing after its last letter, and starts at
    // (70 - 65) / 2 = 2.5. "AV" is 10 + 1 - 3 + 10 = 18, without its trailing space, and starts at
    // 26. The second baseline is 15 + 20 + 4 = 39.
    EXPECT_EQ(layout.size(), (Point{65, 44}));
    EXPECT_EQ(layout.characters()[0].pen, (Point{26, 15}));
    EXPECT_EQ(layout.characters()[3].pen, (Point{2.5, 39}));
}

TEST(Html, GivesEachStretchItsFormat) {
    const auto runs =
        parseHtml("<font color='#be1622' size=\"+2\">Help, <B>now</b></font><br/>\n  Wenna", {.size = 12});
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_EQ(runs[0].format, (TextFormat{.size = 14, .color = 0xBE1622}));
    EXPECT_EQ(runs[1].format, (TextFormat{.size = 14, .color = 0xBE1622, .bold = true}));
    EXPECT_EQ(runs[2].format, TextFormat{.size = 12});
    EXPECT_EQ(runs[2].text, U"\nWenna");
}

struct Texts : testing::Test {
    FontLibrary fonts{"build/app/fonts", 2};
};

TEST_F(Texts, HtmlReadsAsInABrowserHoweverBrokenItIs) {
    const std::pair<std::string, std::string> cases[] = {
        {"<p>one\n two</p>\n<p>three</p>", "one two\n\nthree"},
        {"R&amp;R &#233;&#xE9; &lt;b&gt;", "R&R éé <b>"},
        {"a<!-- <b> -->b<blink>c</blink>", "abc"},
        {"</b></font>1 < 2 & so on", "1 < 2 & so on"},
        {"<font color=>a<font size='", "a<font size='"},
    };
    TrueTypeText text({.font = "Theme"});
    text.setHtml(true);
    for (const auto& [html, plain] : cases) {
        text.setText(html);
        EXPECT_EQ(text.plainText(), plain);
    }
}

TEST_F(Texts, ATrueTypeTextFitsTheWidthItMeasured) {
    TrueTypeText text({.font = "AnimeAce", .size = 12});
    text.setText("Le cœur de la montagne");
    const Point oneLine = text.textSize();
    // Keeps the test from passing with a font that was not found, as sizes of zero would satisfy
    // the comparisons below.
    EXPECT_GT(oneLine.x, 80);

    text.setWordWrap(true);
    text.setBoxWidth(oneLine.x);
    EXPECT_EQ(text.textSize(), oneLine);
    text.setBoxWidth(oneLine.x - 1);
    EXPECT_EQ(text.textSize().y, 2 * oneLine.y);
}

TEST_F(Texts, ABitmapFontGoesWithItsLastHolder) {
    auto font = typewriter();
    fonts.registerBitmapFont(font);
    auto text = makeOwned<BitmapText>(TextFormat{.font = "Typewriter", .size = 10});
    text->setText("abc");
    font.reset();
    text->setText("abcd");
    // The text alone now keeps the font alive. At size 10 the font of size 20 is halved: 4 * 10 /
    // 2 = 20 by 20 / 2 = 10.
    EXPECT_EQ(text->textSize(), (Point{20, 10}));

    text.reset();
    BitmapText late({.font = "Typewriter"});
    late.setText("abc");
    EXPECT_EQ(late.textSize(), Point{});
}

} // namespace
} // namespace qm
