/*
 * Checks how values are converted, parsed, written and packed: value objects against JSON, the
 * JSON reader and writer, the AMF3 codec and zlib. JSON text serves as the notation for expected
 * values, so the other tests lean on Json::parse being right. Much of the weight lies on input
 * that must be refused with a std::runtime_error, without a crash or a huge allocation.
 */
#include "base/log/Stringify.h"
#include "base/value/Amf3.h"
#include "base/value/Conversions.h"
#include "base/value/Json.h"
#include "base/value/ValueLimits.h"
#include "base/value/ValueObject.h"
#include "base/value/Zlib.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace qm {

// A value object with one property of each kind. The constructor registers each member under a
// key, and toObject and fromObject then work from those keys. The expected text of toString
// contains the qualified type name, so renaming or moving the type breaks that test.
struct SampleVO : ValueObject {
    SampleVO() {
        addSharedProperty("title", &SampleVO::title);
        // The key is n, not the member's name, so a "count" in the source is ignored.
        addSharedProperty("count", &SampleVO::count, "n");
        addSharedProperty("ratio", &SampleVO::ratio);
        addSharedProperty("shown", &SampleVO::shown);
    }

    // Being optional, it can hold null, whereas the plain members turn null into 0 or false.
    std::optional<std::string> title = "untitled";
    int count = 1;
    double ratio = 0.5;
    bool shown = true;
};

namespace {

TEST(ValueObject, CopiesOnlyTheKeysPresentAndConvertsThem) {
    // Numbers are cut towards zero, so " -12.9 " gives -12, and they wrap at 32 bits: 4294967301
    // is 2^32 + 5 and gives 5. Text that is no number counts as 0. Any text but the empty one is
    // true, even "false". A source that is a list changes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"n":30.7,"count":9})", R"({"title":"untitled","n":30,"ratio":0.5,"shown":true})"},
        {R"({"title":null,"n":null,"ratio":null,"shown":null})", R"({"title":null,"n":0,"ratio":0,"shown":false})"},
        {R"({"title":2.0,"n":" -12.9 ","ratio":"1e2","shown":""})",
         R"({"title":"2","n":-12,"ratio":100,"shown":false})"},
        {R"({"n":4294967301,"ratio":true,"shown":"false"})", R"({"title":"untitled","n":5,"ratio":1,"shown":true})"},
        {R"({"n":"12 apples","shown":0})", R"({"title":"untitled","n":0,"ratio":0.5,"shown":false})"},
        {"[1,2]", R"({"title":"untitled","n":1,"ratio":0.5,"shown":true})"},
    };
    const SampleVO original;
    for (const auto& [source, expected] : cases) {
        SampleVO copy = original;
        copy.fromObject(Json::parse(source));
        EXPECT_EQ(copy.toObject(), Json::parse(expected)) << source;
    }
    // The copies were changed, yet the original still has its defaults: a copy's registered
    // properties must lead to its own members.
    EXPECT_EQ(original.toString(), R"({"qm::SampleVO":{"title":"untitled","n":1,"ratio":0.5,"shown":true}})");
}

TEST(Json, RefusesWhatIsTooDeepOrTooWideButIsNotFooledByText) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(Json::parse(nested(ValueLimits::MAX_DEPTH)));
    // The brackets are balanced, so only the depth can cause the refusal, and it has to come as an
    // exception before a million levels use up the stack.
    EXPECT_THROW(Json::parse(nested(1'000'000)), std::runtime_error);
    // The text starts with an escaped quote. A scan that took it for the closing one would count
    // the brackets behind it as depth.
    EXPECT_NO_THROW(Json::parse("\"\\\"" + nested(1000) + "\""));

    std::string wide = "{";
    for (std::size_t key = 0; key < ValueLimits::MAX_KEYS; ++key) {
        wide += "\"" + std::to_string(key) + "\":0,";
    }
    // The loop has filled the object up to the limit, and this key is the one too many.
    EXPECT_THROW(Json::parse(wide + R"("last":0})"), std::runtime_error);
}

TEST(Json, ErrorsQuoteNothingOfTheText) {
    // An object cut short, a number beyond the range of a double, and no text at all. The matcher
    // also fails if nothing is thrown.
    for (const char* text : {R"({"token":"777777)", "777777e777777", ""}) {
        EXPECT_THAT([&] { Json::parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("777777"))));
    }
}

TEST(Json, WritesWhateverItIsGiven) {
    EXPECT_EQ(Json::write({{"a", NAN}, {"b", "é\xFF"}}), "{\"a\":null,\"b\":\"é\uFFFD\"}");
    // Each of these empty values is written as null, but an empty list is not.
    for (const Value& nothing : {Value(), Value(0), Value(false), Value(""), Value(NAN)}) {
        EXPECT_EQ(stringify(nothing), "null");
    }
    EXPECT_EQ(stringify(Value::array()), "[]");
}

TEST(Amf3, MatchesBytesWorkedOutByHand) {
    // Integers are stored seven bits to a byte, with the high bit set while more follow, and a
    // fourth byte gives all eight: 128 becomes 0x81 0x00. They reach from -2^28 to 2^28 - 1;
    // beyond that the number is written as a double, marked 0x05. Lengths are doubled plus one, so
    // three elements give 0x07, and an even number there is a reference.
    const std::pair<const char*, Bytes> cases[] = {
        {"[null,false,true]", {0x09, 0x07, 0x01, 0x01, 0x02, 0x03}},
        {"127", {0x04, 0x7F}},
        {"128", {0x04, 0x81, 0x00}},
        {"16384", {0x04, 0x81, 0x80, 0x00}},
        {"2097152", {0x04, 0x80, 0xC0, 0x80, 0x00}},
        {"268435455", {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {"-1", {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"-268435456", {0x04, 0xC0, 0x80, 0x80, 0x00}},
        {"268435456", {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"1.5", {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        // The empty text never becomes a reference.
        {R"(["","é","","é"])", {0x09, 0x09, 0x01, 0x06, 0x01, 0x06, 0x05, 0xC3, 0xA9, 0x06, 0x01, 0x06, 0x00}},
        // The second record refers to the traits of the first, and to its two texts.
        {R"([{"a":"b"},{"b":"a"}])",
         {0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x06, 0x03, 'b', 0x01, 0x0A, 0x01, 0x02, 0x06, 0x00, 0x01}},
    };
    for (const auto& [json, bytes] : cases) {
        EXPECT_EQ(Amf3::encode(Json::parse(json)), bytes) << json;
        EXPECT_EQ(Amf3::decode(bytes), Json::parse(json)) << json;
    }
    // An empty key is the mark that ends a record's keys, so it cannot be written as a key itself.
    EXPECT_THROW(Amf3::encode({{"", 1}}), std::runtime_error);
}

TEST(Amf3, ReadsSealedKeysAndReferencesToRecords) {
    // References count from 0 in order of appearance and are doubled. The list is 0 and the record
    // 1, hence 0x02; the texts P, x and y are 0, 1 and 2, hence 0x04. The class name does not
    // appear in the decoded value.
    const Bytes bytes{
        0x09, 0x0B, 0x01,                              // A list of five:
        0x0A, 0x13, 0x03, 'P',  0x03, 'x', 0x04, 0x07, // a record of the class P with the sealed key x,
        0x0A, 0x02,                                    // the same record,
        0x06, 0x03, 'y',  0x06, 0x04,                  // a third text and a reference to it,
        0x0A, 0x01, 0x00,                              // another P, whose x is undefined.
    };
    EXPECT_EQ(Amf3::decode(bytes), Json::parse(R"([{"x":7},{"x":7},"y","y",{"x":null}])"));
}

TEST(Amf3, RefusesHostileBytes) {
    Bytes deep;
    for (int level = 0; level < 100'000; ++level) {
        // Each round opens a list of one element, and the innermost never gets its element.
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    }
    // A long text, referred to until it would fill 100 MB.
    const std::string text(100'000, 'x');
    const Bytes multiplying = Amf3::encode(std::vector(1000, text));
    // Without references the stream would be as large as its content, and the refusal below would
    // prove nothing about them.
    ASSERT_LT(multiplying.size(), 2 * text.size());

    // The only element of the list is a reference to list 0, which is still being read.
    const Bytes containsItself{0x09, 0x03, 0x01, 0x09, 0x00};
    // The length stands for 2^28 - 1 elements, in a stream of six bytes.
    const Bytes claimsAHugeLength{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    const Bytes leadsNowhere{0x06, 0x02};
    for (const Bytes& bytes : {deep, multiplying, containsItself, claimsAHugeLength, leadsNowhere, Bytes{0x42}}) {
        EXPECT_THROW(Amf3::decode(bytes), std::runtime_error);
    }

    const Bytes whole = Amf3::encode(Json::parse(R"({"a":[1.5,"text",{"b":300}]})"));
    // Every shorter beginning of a valid stream must be refused, wherever the cut falls.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Amf3::decode(ByteView(whole).first(size)), std::runtime_error) << size;
    }
}

TEST(Zlib, InflatesUpToTheLimitAndNoFurther) {
    const Bytes bytes(300'000, 7);
    const Bytes stream = Zlib::deflate(bytes);
    EXPECT_EQ(Zlib::inflate(stream, bytes.size()), bytes);
    // The limit is inclusive: 300,000 bytes pass, and a limit one byte lower throws.
    EXPECT_THROW(Zlib::inflate(stream, bytes.size() - 1), std::runtime_error);
}

} // namespace
} // namespace qm
