/*
 * Checks free helpers on lists, enums, comparisons, angles, versions, text scanning, bits and
 * shapes. The tests share no fixture and only the Berth enum, so each stands alone and can run in
 * any order. Most expectations sit at an edge: ties, empty input, a wrap past a limit, or a
 * position at the end of a text. "Not found" is mostly -1 or an empty result, while input that
 * breaks a precondition throws.
 */
#include <gmock/gmock.h>

#include "foundation/helpers/Arrays.h"
#include "foundation/helpers/BitUtils.h"
#include "foundation/helpers/EnumUtils.h"
#include "foundation/helpers/IListExtension.h"
#include "foundation/helpers/JsonUtils.h"
#include "foundation/helpers/MathUtils.h"
#include "foundation/helpers/Shapes.h"
#include "foundation/helpers/StringUtils.h"
#include "foundation/helpers/Version.h"
#include "host/core/TypeBuilder.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

// The declaration order differs from the numeric order, so a list of values shows which one it
// follows: -1, 2, 5 gives South, East, North.
enum class Berth { North = 5, South = -1, East = 2 };
ENUM_NAMES(Berth, North, South, East)

TEST(Lists, ExtremesTakeTheFirstOnTies) {
    using namespace IListExtension;
    // Three lengths tie in pairs: "wharf" and "shore" have 5 characters, "a" and "I" have 1. The
    // single searches return the earlier one, the plural ones return both in list order.
    const std::vector<std::string> words{"sea", "wharf", "a", "shore", "I"}, none;
    const auto length = &std::string::size;
    EXPECT_EQ(FindMax(words, length), "wharf");
    EXPECT_EQ(FindMinIndex(words, length), 2);
    EXPECT_THAT(FindMaxes(words, length), Optional(ElementsAre("wharf", "shore")));
    EXPECT_THAT(FindMins(words, length), Optional(ElementsAre("a", "I")));
    EXPECT_EQ(FindMaxIndex(none, length), -1);
    // With nothing to compare, the value search gives a default-constructed string, which can't be
    // told from a real empty element; the index search gives -1.
    EXPECT_EQ(FindMin(none, length), "");
    EXPECT_FALSE(FindMaxes(none, length));
    EXPECT_EQ(EnumerableExtensions::MinIndex(std::array{3, 1, 1}), 1);
}

TEST(Lists, SearchesAndEdits) {
    using namespace IListExtension;
    std::vector list{10, 20, 30, 30};
    EXPECT_EQ(BinarySearch(list, 20), 1);
    // A miss returns the complement of the insertion index, so it is negative even for index 0: ~0
    // is -1, and ~4 is -5 for a value past the end.
    EXPECT_EQ(BinarySearch(list, 5), ~0);
    EXPECT_EQ(BinarySearch(list, 35), ~4);
    EXPECT_EQ(GetInsertionIndexForSortedList(list, 25), 2);
    EXPECT_EQ(FindIndex(list, 30), 2);
    EXPECT_EQ(FindIndex(EnumerableExtensions::AsEnumerable(1), 30), -1);
    // Only the first match goes: 20 is removed, though both 30s satisfy the predicate too.
    RemoveFirst(list, [](int n) { return n > 10; });
    EXPECT_THAT(ArrayExtensions::AddElement(list, 7), ElementsAre(10, 30, 30, 7));

    // Adding to an absent list creates it, so the dereference on the next line is valid. Populate
    // then overwrites the 1 with 9.
    std::optional<std::vector<int>> absent;
    ArrayUtils::AddElement(absent, 1);
    EXPECT_THAT(ArrayExtensions::Populate(*absent, 9), ElementsAre(9));

    TypeRegistry types;
    types.Add<ArrayWrapper<int>>();
    EXPECT_NE(types.Require<ArrayWrapper<int>>().FindField("elements"), nullptr);
}

TEST(Enums, ParseOnlyExactMembers) {
    EXPECT_EQ(EnumUtils::Parse(-1, Berth::East), Berth::South);
    // Zero lies between South and East but names no member, so the fallback comes back.
    EXPECT_EQ(EnumUtils::Parse(0, Berth::East), Berth::East);
    EXPECT_EQ(EnumUtils::Parse("North", Berth::East), Berth::North);
    EXPECT_EQ(EnumUtils::Parse("north", Berth::East), Berth::East);
    EXPECT_THAT(EnumUtils::Values<Berth>(), ElementsAre(Berth::South, Berth::East, Berth::North));
}

TEST(Comparisons, EachTypeAnswersForLessEqualAndGreater) {
    // Each row holds the answers for 1, 2 and 3 compared with 2, and its index is the comparison
    // type. Row 3, "-yy", is greater or equal; row 6 answers no to all three.
    const std::string_view expected[] = {"-y-", "y-y", "--y", "-yy", "y--", "yy-", "---"};
    for (int type = 0; type < std::ssize(expected); ++type) {
        std::string answers;
        for (const int a : {1, 2, 3})
            answers += ComparisonUtils::Compare(a, 2, ComparisonType(type)) ? 'y' : '-';
        EXPECT_EQ(answers, expected[type]);
    }
}

TEST(Maths, AnglesAndIndexesWrap) {
    using namespace MathUtils;
    // The shortest signed turn: 10 - 350 is -340, and a full turn more makes 20. A half turn comes
    // out as +180, not -180.
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
    EXPECT_EQ(NormalizeAngle(-450), 270);
    // Adding 360 to so small a negative float rounds to exactly 360, which has to become 0 to keep
    // the result below 360.
    EXPECT_EQ(NormalizeAngle(-1e-9f), 0);
    EXPECT_EQ(GetWrappedArrayIndex(-1, 5), 4);
    // An exact negative multiple is the edge case: the remainder is 0, and adding the length
    // without wrapping again would give 5, one past the end.
    EXPECT_EQ(GetWrappedArrayIndex(-10, 5), 0);
    EXPECT_THROW(GetWrappedArrayIndex(1, 0), ArgumentOutOfRangeException);
}

TEST(Maths, DampingKeepsToItsSpeedAndStopsAtTheTarget) {
    using namespace MathUtils;
    float velocity = 0;
    // The velocity is passed by reference and updated, so it carries over between calls and is
    // reset before the next case.
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 100, 0.5f), 2.6335f, 1e-3);
    EXPECT_NEAR(velocity, 7.3665f, 1e-3);
    velocity = 0;
    // The speed limit of 1 over a smoothing time of 1 caps the gap at 1 instead of 10, so the step
    // is a tenth of the one above.
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 1, 1, 0.5f), 0.26335f, 1e-4);
    velocity = 1000;
    // The target is taken the short way round, as 370, and isn't wrapped back to 10. A velocity of
    // 1000 would overshoot, so the result stops there and the velocity becomes 0.
    EXPECT_EQ(SmoothDampAngle(350, 10, velocity, 1, 100, 0.5f), 370);
    EXPECT_EQ(velocity, 0);
}

TEST(Version, ComparesOnlyTheComponentsThatBothHave) {
    // Components compare as numbers, so 10 beats 9. The missing ones are ignored, which makes
    // equality non-transitive: 1.0 equals both 1.0.7 and 1.0.8.
    EXPECT_GT(Version("2.10"), Version("2.9.5"));
    EXPECT_EQ(Version("1.0"), Version("1.0.7"));
    EXPECT_LE(Version("1.0.7"), Version("1.0"));
    EXPECT_THAT(Version(".1..4.").components(), ElementsAre(1, 4));
    EXPECT_EQ(Version("1.4").patch(), 0);
    for (const char* text : {"1.x", "1.2b", "1.99999999999"})
        EXPECT_THROW(Version{text}, FormatException) << text;
}

TEST(TextScanners, FindCharactersLinesAndIndents) {
    using namespace StringUtils;
    constexpr std::string_view Quotes = R"("a\"b\\"c)";
    // The quote at 3 follows one backslash and is escaped. The one at 7 follows two, which escape
    // each other, so it counts.
    EXPECT_EQ(FindNextUnescapedCharacterIndex(Quotes, '"', 1), 7);
    EXPECT_EQ(FindNextUnescapedCharacterIndex(Quotes, '"', 8), -1);
    EXPECT_EQ(FindPreviousUnescapedCharacterIndex(Quotes, '"', 6), 0);
    // Indexes count bytes: the result is the first byte of the two-byte é. A start past the end is
    // accepted.
    EXPECT_EQ(FindPreviousNonWhitespaceCharacter("aé \u2003\n", 99), 1);
    EXPECT_EQ(FindPreviousNonWhitespaceCharacter("  a", 1), -1);

    constexpr std::string_view Lines = "ab\r\n\t      c    d\n";
    EXPECT_EQ(FindLineStartIndex(Lines, 1), 0);
    EXPECT_EQ(FindLineStartIndex(Lines, 9), 4);
    EXPECT_EQ(FindNextLineStartIndex(Lines, 0), 4);
    EXPECT_EQ(FindNextLineStartIndex(Lines, 4), -1);
    // The tab makes one level and the six spaces one more; with two spaces to a level they make
    // three, hence 4.
    EXPECT_EQ(GetLineIndentLevel(Lines, 12), 2);
    EXPECT_EQ(GetLineIndentLevel(Lines, 12, 2), 4);
}

TEST(TextScanners, FindTheEdgesOfJsonFields) {
    using namespace JsonUtils;
    constexpr std::string_view Json = R"({"a":[{"b":"]}\""}],"c":[1)";
    // Brackets and the escaped quote inside the string don't count, so the field ends at the comma
    // at 19. An unclosed array runs to the end of the text, but an unclosed string gives -1.
    EXPECT_EQ(GetFieldEndIndex(Json, 1), 19);
    EXPECT_EQ(GetFieldEndIndex(Json, 20), std::ssize(Json));
    EXPECT_EQ(GetFieldEndIndex(R"("a":["b)", 0), -1);
    EXPECT_EQ(GetPreviousFieldNameIndex(Json, 7), 1);
    EXPECT_EQ(GetPreviousFieldNameIndex(Json, 1), -1);
    EXPECT_THROW(GetFieldEndIndex(Json, 0), Exception);
    EXPECT_THROW(GetPreviousFieldNameIndex(Json, 99), Exception);
}

TEST(Bits, PositionsWrapAt32AndStopAtAByte) {
    // Position 34 wraps to 2, the bit that is set. Setting is stricter: 1 with bit 8 would be 257,
    // which no byte holds.
    EXPECT_TRUE(BitUtils::IsBitSet(0b100, 34));
    EXPECT_FALSE(BitUtils::IsBitSet(0xFF, 8));
    EXPECT_EQ(BitUtils::SetBitPosition(1, 7), 129);
    EXPECT_THROW(BitUtils::SetBitPosition(1, 8), OverflowException);
}

TEST(Shapes, NormalsPointOutwardWhicheverWayThePolygonRuns) {
    using glm::vec3;
    // Normal i belongs to the edge from point i to the next, and the last edge closes the polygon.
    // The 3D points run the other way in the XZ plane, with their height ignored.
    const std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {3, 1}, {3, 0}};
    const std::vector<vec3> anticlockwise{{0, 9, 0}, {3, 9, 0}, {3, 9, 1}, {0, 9, 1}};
    EXPECT_THAT(ShapeUtils::GetNormals(clockwise),
                ElementsAre(Vec2(-1, 0), Vec2(0, 1), Vec2(1, 0), Vec2(0, -1)));
    EXPECT_THAT(ShapeUtils::GetNormals(anticlockwise),
                ElementsAre(vec3(0, 0, -1), vec3(1, 0, 0), vec3(0, 0, 1), vec3(-1, 0, 0)));
    EXPECT_THROW(ShapeUtils::IsClockwise(std::span(clockwise).first(2)), Exception);
}

TEST(Shapes, PointsMeetBoxes) {
    glm::vec3 direction{};
    // The point is inside in XZ and goes to the nearest side, z = 4 at distance 1. Its height of 7
    // is kept, though the box ends at 1.
    EXPECT_EQ(BoundsUtils::GetClosestXZPointOnBounds({{0, 0, 0}, {10, 1, 4}}, {5, 7, 3}, &direction),
              glm::vec3(5, 7, 4));
    EXPECT_EQ(direction, glm::vec3(0, 0, 1));

    Rect rect{{0, 0}, {2, 1}};
    RectUtils::Encapsulate(rect, {-1, 5});
    EXPECT_EQ(rect, (Rect{{-1, 0}, {2, 5}}));
}

} // namespace
