/*
 * Checks weighted picks, shuffles and random values by drawing many times and comparing the
 * frequencies with the expected shares. Shares counts the results of a draw and Share builds the
 * matcher for one of them. The map holds only results that came up, so an exact list of its
 * entries also proves that nothing else was drawn. Empty input and ranges are checked directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/helpers/IListExtension.h"
#include "foundation/helpers/RandomUtils.h"

namespace {

using namespace RandomUtils;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

// The constructor is implicit, so a list of plain weights initializes a whole vector of entries.
template <class Interface, class Weight>
struct Entry final : Interface {
    Entry(Weight given) : given(given) {}
    Weight weight() const override { return given; }

    Weight given;
};

/// How often each result comes up, as a share of many draws.
auto Shares(auto draw) {
    // At 30,000 draws the standard deviation of a share is at most about 0.003, so the tolerance
    // of 0.01 in Share leaves more than three of them.
    constexpr int Draws = 30'000;
    std::map<decltype(draw()), double> shares;
    for (int i = 0; i < Draws; ++i) shares[draw()] += 1.0 / Draws;
    return shares;
}

auto Share(auto result, double share) {
    return Pair(result, DoubleNear(share, 0.01));
}

class RandomUtilsTest : public testing::Test {
    Random random_{1};
};

TEST_F(RandomUtilsTest, PicksFollowTheWeights) {
    const auto oneToThree = ElementsAre(Share(1, 0.25), Share(3, 0.75));
    const std::vector<Entry<IWeightable, int>> entries{0, 1, 0, 3};
    const std::vector<Entry<IWeightableFloat, float>> floatEntries{0, 0.5f, 0, 1.5f};
    EXPECT_THAT(Shares([] {
                    // The weights add up to 2.8 billion, more than a 32-bit int holds, so the
                    // total needs a wider type.
                    return PickRandomWeightEntry(std::array{0, 700'000'000, 0, 2'100'000'000});
                }),
                oneToThree);
    EXPECT_THAT(Shares([&] { return PickRandomWeightable(entries) - entries.data(); }), oneToThree);
    EXPECT_THAT(Shares([&] { return PickRandomWeightableFloat(floatEntries) - floatEntries.data(); }),
                oneToThree);
    EXPECT_THAT(Shares([] {
                    // The sum of 4e38 is beyond the largest float, about 3.4e38. The array is
                    // built anew for each draw because the call may scale it in place.
                    std::array weights{0.0f, 1e38f, 0.0f, 3e38f};
                    return PickRandomWeightEntry(weights, 0);
                }),
                oneToThree);
    EXPECT_THAT(Shares([] { return RandomChance(0.25f); }),
                ElementsAre(Share(false, 0.75), Share(true, 0.25)));
}

TEST_F(RandomUtilsTest, WithNothingToPickThereIsNoPick) {
    const std::vector<std::shared_ptr<IWeightable>> none;
    // Index picks report nothing as -1 and pointer picks as null, but SelectRandomElement throws.
    EXPECT_EQ(PickRandomWeightEntry(std::array{0, 0}), -1);
    EXPECT_EQ(PickRandomWeightedFloats({}), -1);
    EXPECT_EQ(PickRandomWeightable(none), nullptr);
    EXPECT_EQ(PickRandom(none), nullptr);
    EXPECT_THROW(IListExtension::SelectRandomElement(none), ArgumentOutOfRangeException);
}

TEST_F(RandomUtilsTest, TheMaximumWeightBeatsAllOthersAndTheWeightsAreScaledInPlace) {
    std::array<float, 4> weights{};
    const auto shares = Shares([&] {
        // The weight given as maximum wins over the rest, even over 100. The third weight is one
        // float step above 8 and still counts as equal, so the two share the draws. Scaling turns
        // 100 into 25, so the weights must be reset each time.
        weights = {8, 100, 8.000001f, 4};
        return PickRandomWeightEntry(weights, 8);
    });
    EXPECT_THAT(shares, ElementsAre(Share(0, 0.5), Share(2, 0.5)));
    EXPECT_EQ(weights[1], 25);
}

TEST_F(RandomUtilsTest, SeveralPicksNeverRepeatAnEntry) {
    const std::vector<Entry<IWeightable, int>> entries{1000, 0, 1, 0};
    // Independent draws would nearly always take the weight of 1000 twice. Asking for three still
    // gives two, as only two have a weight; asking for all four returns them in order, zeros
    // included, and five gives none.
    EXPECT_THAT(PickRandomWeightables(entries, 2), UnorderedElementsAre(&entries[0], &entries[2]));
    EXPECT_THAT(PickRandomWeightables(entries, 3), UnorderedElementsAre(&entries[0], &entries[2]));
    EXPECT_THAT(PickRandomWeightables(entries, 4),
                ElementsAre(&entries[0], &entries[1], &entries[2], &entries[3]));
    EXPECT_THAT(PickRandomWeightables(entries, 5), IsEmpty());
}

TEST_F(RandomUtilsTest, OneShuffleIsFairAndTheOtherKeepsItsBias) {
    const auto fair = Shares([] {
        std::string order = "abc";
        ShuffleList(order);
        return order;
    });
    EXPECT_EQ(fair.size(), 6u);
    for (const auto& [order, share] : fair) EXPECT_NEAR(share, 1.0 / 6, 0.01) << order;

    const auto biased = Shares([] {
        std::string order = "abc";
        return IListExtension::Shuffle(order);
    });
    // Three swaps with three choices each make 27 equally likely paths, which can't be split
    // evenly over 6 orders: three orders get 4 and three get 5. The gap of 0.037 is well above the
    // tolerance.
    constexpr double Rare = 4.0 / 27, Common = 5.0 / 27;
    EXPECT_THAT(biased, ElementsAre(Share("abc", Rare), Share("acb", Common), Share("bac", Common),
                                    Share("bca", Rare), Share("cab", Common), Share("cba", Rare)));
}

TEST_F(RandomUtilsTest, CodesDatesAndPositionsStayInRange) {
    const std::string code = RandomCode(2000);
    EXPECT_EQ(std::set(code.begin(), code.end()), std::set(codeChars.begin(), codeChars.end()));
    for (int i = 0; i < 100; ++i) {
        const DateTime date = RandomDateTime(DateTime(1000), DateTime(2000));
        const glm::vec3 p = RandomPositionInsideBounds({{0, 10, 20}, {1, 11, 21}});
        ASSERT_TRUE(date >= DateTime(1000) && date <= DateTime(2000));
        // The box is one unit wide from whole numbers, so rounding down must give its lower
        // corner.
        ASSERT_EQ(glm::floor(p), glm::vec3(0, 10, 20));
    }
}

} // namespace
