/*
 * Checks the JSON writer byte by byte, the lenient reader case by case, and both together on
 * random input. Tables pair a text with a value: the writer must produce exactly that text, while
 * the reader also accepts texts that strict JSON forbids. What it can't accept makes the whole
 * result null. The random tests use fixed seeds, so a failure can be repeated.
 */
#include <bit>
#include <limits>

#include <gmock/gmock.h>

#include "foundation/json/Json.h"
#include "support/Mutation.h"

namespace Corvantine::JsonText {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonValue and outside the unnamed one.
void PrintTo(const JsonValue& value, std::ostream* out) {
    *out << Json::Serialize(value);
}

namespace {

enum class Tide { Low, High };
ENUM_NAMES(Tide, Low, High)

struct Case {
    std::string_view text;
    JsonValue value;
};

TEST(JsonWriter, WritesEachValueToTheByte) {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"0.1", 0.1f},
        {"0.1", 0.1},
        {"0.333333343", 1.0f / 3},
        {"0.30000000000000004", 0.1 + 0.2},
        {"1800000", 1.8e6f},
        {"1E+07", 1e7f},
        {"16777216", 16777216.0f},
        {"100000000000000", 1e14},
        {"1E+20", 1e20},
        {"0.0001", 1e-4},
        {"-1.5E-05", -1.5e-5},
        {"-7", std::int8_t{-7}},
        {"18446744073709551615", ~std::uint64_t{0}},
        {"[null,null,null]", JsonArray{std::nan(""), Infinity, -Infinity}},
        {R"("\t\"\\\u00e9/")", "\t\"\\é/"},
        {R"("\b\n\u000b\f\r\u007f\u0000")", std::string_view("\b\n\v\f\r\x7F\0", 7)},
        {R"("\ud83d\ude00\ufffd")", "\U0001F600\xFF"},
        {R"(["x","High",true,[],{}])", JsonArray{'x', Tide::High, true, JsonArray(), JsonObject()}},
        {R"({"z":3,"a":null})", JsonObject{{"z", 1}, {"a", nullptr}, {"z", 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::Serialize(c.value), c.text);
}

TEST(JsonReader, TakesWhatItCan) {
    // Commas may be missing or surplus, and text after the first value is ignored. A number that
    // can't be read counts as zero, such as 9223372036854775808, one past the largest 64-bit
    // integer. A trailing minus negates. An unknown escape disappears together with its character,
    // and half a surrogate pair becomes U+FFFD.
    const Case cases[] = {
        {R"({"a":1,"b":1.0,"c":1e3})", JsonObject{{"a", 1}, {"b", 1.0}, {"c", 1000.0}}},
        {"[,1,,2 3,]", JsonArray{1, 2, 3}},
        {R"({,"a":1 "b":null,"a":[2,3],})", JsonObject{{"a", JsonArray{2, 3}}, {"b", nullptr}}},
        {"true false", true},
        {"\u2003[\u00A01\u30002\v]", JsonArray{1, 2}},
        {"[12345678901234567890,9223372036854775808,1x,-,--1,-1-]", JsonArray(6, 0)},
        {"[1e999,1.2.3,1e,-nan(e)]", JsonArray(4, 0.0)},
        {"[999999999999999999,-999999999999999999,1000000000000000000,-0,007]",
         JsonArray{999'999'999'999'999'999, -999'999'999'999'999'999, 1'000'000'000'000'000'000, 0, 7}},
        {"[-9223372036854775808,5-,5+,-\u00A45,-.5,2.]",
         JsonArray{std::numeric_limits<std::int64_t>::min(), -5, 5, -5, -0.5, 2.0}},
        {R"("\/\b\f\n\r\t\u00E9é\q\é!")", "/\b\f\n\r\téé!"},
        {R"("\ud83d\ude00 \ud83d\u0041")", "\U0001F600 \uFFFDA"},
        {R"("never closed)", "never closed"},
        {R"("cut\)", "cut"},
    };
    for (const Case& c : cases) EXPECT_EQ(Json::Deserialize(c.text), c.value) << c.text;
}

TEST(JsonReader, AStringEndsAtItsFirstQuotationMarkOrEscapeWhereverItFalls) {
    // These lengths move the end mark over each offset of a 16-byte block, so a scan that takes
    // several bytes at a time is tested at all of them.
    for (std::size_t length = 0; length < 20; ++length) {
        const std::string plain(length, 'x');
        EXPECT_EQ(Json::Deserialize(fmt::format(R"(["{}","y"])", plain)), (JsonArray{plain, "y"})) << length;
        EXPECT_EQ(Json::Deserialize(fmt::format(R"("{}\"z")", plain)), plain + "\"z") << length;
    }
}

TEST(JsonReader, OneUnreadablePartMakesTheWholeTextNull) {
    // Unlike an unclosed string, an unclosed array or object is an error. So is a sign among the
    // four hex digits of an escape.
    for (const std::string_view text :
         {"", " ", "}", "nul", R"({"a":tru})", R"({"a":[{"b":"\u12g4"}]})", R"("\u12)", R"("\u+123")",
          R"({"a" 1})", R"({"a":,})", R"({a:1})", R"({{}})", R"({"a":1)", "[1", "[1}", "[:]"}) {
        EXPECT_EQ(Json::Deserialize(text), nullptr) << text;
    }
}

TEST(JsonReader, NestingStopsAt256Levels) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Json::Serialize(Json::Deserialize(nested(256))), nested(256));
    EXPECT_EQ(Json::Deserialize(nested(257)), nullptr);

    // The deep text must be refused by the level limit before recursion exhausts the stack. The
    // 600 siblings stay at level two, so they pass only if the depth goes down again when a
    // container closes.
    std::string objects, siblings = "[";
    for (int i = 0; i < 100'000; ++i) objects += R"({"a":)";
    for (int i = 0; i < 300; ++i) siblings += "[]{}";
    EXPECT_EQ(Json::Deserialize(objects), nullptr);
    EXPECT_FALSE(Json::Deserialize(siblings + "]").isNull());
}

TEST(JsonObject, ALargeOneKeepsItsOrderAndFindsEveryKeyAlsoInACopy) {
    JsonObject object;
    for (int i = 999; i >= 0; --i) object[std::to_string(i)] = 0;
    JsonObject copy = object;
    // Each key gets its own number as value, so iterating in insertion order counts down from 999.
    // Ending at -1 proves that all 1000 entries were visited, and the 0 left in the original shows
    // that the copy is independent.
    for (int i = 0; i < 1000; ++i) copy[std::to_string(i)] = i;

    int expected = 999;
    for (const auto& [key, value] : copy) ASSERT_EQ(value, expected--) << key;
    EXPECT_EQ(expected, -1);
    EXPECT_EQ(copy.Find("1000"), nullptr);
    EXPECT_EQ(*object.Find("7"), 0);
}

TEST(Json, EveryFiniteNumberReadsBackTheSame) {
    // A whole number may be written without a point, as 1800000 is, and is then read as an
    // integer, so both types are accepted.
    const auto readBack = [](const JsonValue& number) {
        const JsonValue read = Json::Deserialize(Json::Serialize(number));
        return read.As<double>() ? *read.As<double>() : static_cast<double>(*read.As<std::int64_t>());
    };
    RandomGenerator random(1);
    for (int i = 0; i < 20'000; ++i) {
        // Random bits reach all magnitudes, also subnormal ones. NaN and infinity are skipped
        // because they are written as null.
        const auto wide = std::bit_cast<double>(random.NextBits());
        const auto narrow = std::bit_cast<float>(static_cast<std::uint32_t>(random.NextBits()));
        if (!std::isfinite(wide) || !std::isfinite(narrow)) continue;
        ASSERT_EQ(readBack(wide), wide);
        // The comparison is made as float: 0.1f is written as 0.1, and as a double that differs
        // slightly from 0.1f.
        ASSERT_EQ(static_cast<float>(readBack(narrow)), narrow);
    }
}

TEST(Json, AnyBytesGiveNullOrAValueThatCanBeWrittenAndReadAgain) {
    const std::string sample =
        R"({"a":[1,-2.5e-3,true,false,null,[[]]],"b\n":{"c":"\u00e9\ud83d\ude00 é"},"d":9007199254740993})";
    RandomGenerator random(2);
    int readable = 0;
    for (int i = 0; i < 20'000; ++i) {
        const std::string text =
            Mutate(sample, "{ } [ ] , : \" \\ \\u \\ud83d - e999 99999999999 \xE2\x80 \u2003", random);
        // With no terminator after it, a sanitizer sees a read past the end.
        const std::vector<char> exact(text.begin(), text.end());
        const JsonValue value = Json::Deserialize({exact.data(), exact.size()});
        const std::string written = Json::Serialize(value);
        // The writer escapes everything outside printable ASCII, whatever bytes came in.
        ASSERT_TRUE(std::ranges::all_of(written, [](char c) { return c >= ' ' && c <= '~'; })) << text;
        ASSERT_EQ(Json::Deserialize(written).isNull(), value.isNull()) << text;
        readable += !value.isNull();
    }
    // Guards against a test that passes only because the mutations left nothing readable.
    EXPECT_GT(readable, 1000);
}

} // namespace
} // namespace Corvantine::JsonText
