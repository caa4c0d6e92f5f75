/*
 * Pins down the JSON text that nodes are written as, and how much reading tolerates. Most field
 * cases pass through Rewrite, which reads a fragment into a Sundries and writes it out again, so
 * that one expected string covers both directions. The sample record covers nesting and lists
 * whose items differ in kind. One test builds the same text a second way, through converters and a
 * JSON value, and requires both results to match.
 */
#include "foundation/json/Json.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/converters/ContainerConverters.h"
#include "foundation/json/converters/ScalarConverters.h"
#include "foundation/json/converters/TypeJsonConverter.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/NodeJsonConverter.h"
#include "foundation/saves/SampleNodes.h"
#include "foundation/time/DateTime.h"
#include "support/HostTest.h"

namespace SampleSave {

// The one-byte type sets the accepted range, not the names: 77 is kept as it is, while 256 fails
// the read.
enum class Mood : std::uint8_t { Calm, Stormy };

// Gathers one field of each value type under test. The optional ones tell an absent value from a
// zero or empty one, and the expected texts list the fields in the order in which Describe names
// them.
struct Sundries : INode {
    static void Describe(TypeBuilder<Sundries>& type) {
        type.Field("text", &Sundries::text)
            .Field("flag", &Sundries::flag)
            .Field("number", &Sundries::number)
            .Field("big", &Sundries::big)
            .Field("single", &Sundries::single)
            .Field("precise", &Sundries::precise)
            .Field("mood", &Sundries::mood)
            .Field("date", &Sundries::date)
            .Field("ids", &Sundries::ids)
            .Field("scores", &Sundries::scores)
            .Field("anything", &Sundries::anything)
            .Field("holding", &Sundries::holding);
    }

    std::optional<std::string> text;
    std::optional<bool> flag;
    std::optional<int> number;
    std::optional<std::int64_t> big;
    std::optional<float> single;
    std::optional<double> precise;
    std::optional<Mood> mood;
    std::optional<DateTime> date;
    std::optional<std::vector<int>> ids;
    std::optional<std::map<std::string, int>> scores;
    Corvantine::JsonText::JsonValue anything;
    std::shared_ptr<Holding> holding;
};

namespace {

using Corvantine::Serialization::Json::JsonNodeSerializer;
using testing::HasSubstr;
using testing::ThrowsMessage;

class NodeSerializerTest : public HostTest {
protected:
    // RegisterTypes knows the sample record's types but not Sundries, which is added here.
    NodeSerializerTest() : HostTest(RegisterTypes) { TypeRegistry::Get().Add<Sundries>(); }

    /// The fields that are written after those have been read.
    std::string Rewrite(std::string_view fields) {
        // The doubled braces are literal ones, so the fragment "flag":true is read as
        // {"flag":true}.
        const std::string text =
            serializer->Serialize(serializer->Deserialize<Sundries>(fmt::format("{{{}}}", fields)));
        // Cuts away the kind with its comma in front and the closing brace behind. When no field
        // was written, the text is 34 characters long, the same as the prefix; the count then
        // wraps to the largest value, and substr from the very end gives an empty string.
        const std::size_t start = std::string_view(R"({"_t":"SampleSave.Sundries, Game",)").size();
        return text.substr(start, text.size() - start - 1);
    }

    std::shared_ptr<JsonNodeSerializer> serializer = JsonNodeSerializer::CreateStandard("Game");
};

TEST_F(NodeSerializerTest, EveryNodeCarriesItsKindAndReadsBackAsThatKind) {
    const std::string text = serializer->Serialize(MakeRecord("Zoë", 1));
    // The kind is the qualified type name, a comma and the name given to CreateStandard. It lets a
    // list of the abstract Holding get its purse and voyage back. The inherited id precedes count,
    // and characters beyond ASCII are escaped.
    EXPECT_EQ(text, R"({"_t":"SampleSave.Record, Game","name":"Zo\u00eb","offset":0.1,"items":[)"
                    R"({"_t":"SampleSave.Purse, Game","id":0,"count":100},)"
                    R"({"_t":"SampleSave.Voyage, Game","id":0,"stages":[)"
                    R"({"_t":"SampleSave.Stage, Game","id":1000,"isCompleted":true,"attempts":1}]}]})");
    EXPECT_EQ(serializer->Serialize(serializer->Deserialize<Record>(text)), text);
}

TEST_F(NodeSerializerTest, FieldsKeepTheirValuesAndOnlyNullIsLeftOut) {
    // The values sit at edges. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
    // 64-bit number must not pass through one. 3.40282347E+38 is the largest float, and the date
    // is the last tick that DateTime allows. A null inside the free-form value stays, unlike a
    // null field.
    for (const std::string_view fields : {
             "",
             R"("text":"","flag":false,"number":0,"ids":[],"scores":{})",
             R"("number":-2147483648,"big":9007199254740993,"single":3.40282347E+38,"precise":1E+300)",
             R"("mood":77,"date":3155378975999999999,"ids":[3,1],"scores":{"a":1,"b":2})",
             R"("anything":{"z":[1.5,null],"a":"b"})",
         }) {
        EXPECT_EQ(Rewrite(fields), fields);
    }
}

TEST_F(NodeSerializerTest, ReadingConvertsWhatItCanAndSkipsWhatItDoesNotKnow) {
    // Field names are case-sensitive, so "Number" is as unknown as "unknown". Numbers, booleans
    // and text convert into each other: 12 becomes "12", 2 becomes true, 2.5 becomes 2, and " +7 "
    // loses its spaces and sign. A field whose kind is abstract is left null and does not fail the
    // read.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Number":1,"unknown":[2],"text":null)", ""},
        {R"("text":12,"flag":2,"number":2.5,"big":" +7 ","single":3)",
         R"("text":"12","flag":true,"number":2,"big":7,"single":3)"},
        {R"("text":true,"flag":"FALSE","number":true,"precise":"0.5")",
         R"("text":"True","flag":false,"number":1,"precise":0.5)"},
        {R"("holding":{"_t":"Holding","id":4})", ""},
        // A bare name will do, and the absent count is 0 although a new purse holds 100.
        {R"("holding":{"_t":"Purse","id":4})",
         R"("holding":{"_t":"SampleSave.Purse, Game","id":4,"count":0})"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(Rewrite(read), written);
}

TEST_F(NodeSerializerTest, AValueThatDoesNotFitItsFieldFailsTheWholeRead) {
    // Several cases lie one step outside a range: 2147483648 is one more than an int holds, 256
    // one more than Mood's byte, and the two dates lie just before the first tick and just after
    // the last. An enum is not read by name. A named kind must exist and must suit its place:
    // Stage is a node but not a Holding.
    for (const std::string_view fields : {
             R"("number":2147483648)",
             R"("number":-3e9)",
             R"("number":"9999999999")",
             R"("number":"12a")",
             R"("big":1e19)",
             R"("single":1e39)",
             R"("precise":"nan")",
             R"("mood":256)",
             R"("mood":"Calm")",
             R"("date":-1)",
             R"("date":3155378976000000000)",
             R"("flag":"yes")",
             R"("text":[])",
             R"("ids":5)",
             R"("ids":[null])",
             R"("scores":[])",
             R"("holding":1)",
             R"("_t":5)",
             R"("_t":null)",
             R"("_t":"Nothing")",
             R"("_t":"Template")",
             R"("_t":"SceneObject")",
             R"("_t":"Purse")",
             R"("holding":{"_t":"Stage"})",
             R"("holding":{"_t":"Voyage","stages":[{"_t":"Purse"}]})",
         }) {
        EXPECT_THAT([&] { Rewrite(fields); }, ThrowsMessage<InvalidOperationException>(
                                                  "An exception occured while deserializing a node."))
            << fields;
    }
    // Text that is not valid JSON fails with a message of its own, before there is a node to read.
    EXPECT_THAT([&] { serializer->Deserialize<Record>("{"); },
                ThrowsMessage<InvalidOperationException>("Json data could not be deserialized."));
}

TEST_F(NodeSerializerTest, AListNeverHoldsNull) {
    // An abstract kind gives null in a plain field, as shown above, but in a list it fails the
    // read, since code that walks items expects each entry to be there.
    EXPECT_THROW(serializer->Deserialize<Record>(R"({"items":[{"_t":"Holding"}]})"),
                 InvalidOperationException);

    const auto record = MakeRecord("", 0);
    record->items->push_back(nullptr);
    try {
        serializer->Serialize(record);
        ADD_FAILURE();
    } catch (const InvalidOperationException& failure) {
        // The outer exception says only that a node failed; the inner one names the null argument.
        // A null root, below, is refused directly and is not wrapped.
        EXPECT_STREQ(failure.what(), "An exception occured while serializing a node.");
        EXPECT_THAT(MessageOf(failure.innerException()), HasSubstr("'obj'"));
    }
    EXPECT_THROW(serializer->Serialize(nullptr), ArgumentNullException);
}

TEST_F(NodeSerializerTest, SavingWritesTheTextOfTheValuesThatTheConvertersMake) {
    using namespace Corvantine::JsonText;
    // The reference path: these converters turn a node into a JSON value, which is then written as
    // text. The name passed to TypeJsonConverter must equal the one given to CreateStandard below,
    // or the kinds would differ. Its é shows that kinds are escaped too.
    JsonSerializer values(std::make_shared<JsonConverterResolver>(JsonConverterResolver::Converters{
        std::make_shared<ArrayJsonConverter>(), std::make_shared<EnumJsonConverter>(),
        std::make_shared<DateTimeJsonConverter>(), std::make_shared<NullableJsonConverter>(),
        std::make_shared<DictionaryJsonConverter>(),
        std::make_shared<Corvantine::Serialization::Json::NodeJsonConverter>(),
        std::make_shared<TypeJsonConverter>("Gl\xC3\xA9m")}));
    const auto standard = JsonNodeSerializer::CreateStandard("Gl\xC3\xA9m");
    // Both paths get the node as a pointer to const INode, so its real kind has to be found at run
    // time.
    const auto sameText = [&](const std::shared_ptr<const INode>& node) {
        const std::string text = standard->Serialize(node);
        EXPECT_EQ(text,
                  Json::Serialize(values.ToJsonObject(ValueTypeOf<std::shared_ptr<const INode>>(), &node)));
        return text;
    };

    const auto full = std::make_shared<Sundries>();
    full->text = "\"\\\n\x01\x7f Zo\xC3\xAB \xF0\x9F\x98\x80 cut\xFF\xC3";
    full->flag = false;
    full->number = std::numeric_limits<int>::min();
    full->big = std::numeric_limits<std::int64_t>::max();
    // Neither 0.1f nor a third is exact in binary, so both paths must settle on the same digits.
    full->single = 0.1f;
    full->precise = 1.0 / 3;
    full->mood = Mood::Stormy;
    full->date = DateTime(123456789);
    full->ids = std::vector<int>{3, -1};
    full->scores = std::map<std::string, int>{{"z\xE2\x82\xAC", 1}, {"", 2}};
    // Free-form data passes through as well, including a NaN, for which JSON has no number.
    full->anything = JsonObject{{"n", nullptr}, {"r", std::nan("")}, {"a", JsonArray{1, "x", true}}};
    // The second item of a sample record is its voyage, which brings nested nodes along.
    full->holding = MakeRecord("", 2)->items->at(1);
    EXPECT_THAT(sameText(full),
                HasSubstr(R"("text":"\"\\\n\u0001\u007f Zo\u00eb \ud83d\ude00 cut\ufffd\ufffd")"));
    EXPECT_EQ(sameText(std::make_shared<Sundries>()), R"({"_t":"SampleSave.Sundries, Gl\u00e9m"})");
    sameText(MakeRecord("Zo\xC3\xAB", 40));
}

TEST_F(NodeSerializerTest, ANumberThatIsNotFiniteCostsOnlyItsOwnField) {
    const auto record = MakeRecord("Ada", 0);
    record->offset = std::nanf("");
    const auto loaded = serializer->Deserialize<Record>(serializer->Serialize(record));
    EXPECT_EQ(loaded->name, "Ada");
    // NaN comes back as 0, and the name beside it survives.
    EXPECT_EQ(loaded->offset, 0);
}

} // namespace
} // namespace SampleSave
