/*
 * Draws plain values, codes and weighted indexes from the shared generator. A weighted pick adds
 * up the weights, rolls a number within the sum, and subtracts weight after weight until the roll
 * falls inside one. The overload with a maximum weight looks for winners first and rolls only if
 * it finds none.
 */
#include "foundation/helpers/RandomUtils.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "host/core/Random.h"

namespace RandomUtils {
namespace {

bool AreNearlyEqual(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

} // namespace

bool RandomBool(float chance) {
    return chance >= Random::Get().Value();
}

bool RandomChance(float chance) {
    // The test comes first, so a chance of 0 or less uses up no draw.
    return chance > 0 && RandomBool(chance);
}

int RangeInt(int minInclusive, int maxExclusive) {
    return Random::Get().RangeInt(minInclusive, maxExclusive);
}

float RangeFloat(float minInclusive, float maxInclusive) {
    return Random::Get().RangeFloat(minInclusive, maxInclusive);
}

glm::vec3 RandomPositionInsideBounds(const BoundingBox& bounds) {
    glm::vec3 position{};
    for (int axis = 0; axis < 3; ++axis) position[axis] = RangeFloat(bounds.min[axis], bounds.max[axis]);
    return position;
}

std::string RandomCode(int length) {
    std::string code;
    for (int i = 0; i < length; ++i) code += PickRandom(codeChars);
    return code;
}

DateTime RandomDateTime(DateTime from, DateTime to) {
    // Counts back from the end: a draw of 0 gives `to`.
    return to - (to - from) * Random::Get().Value();
}

int PickRandomWeightEntry(std::span<const int> weights) {
    // Summed in 64 bits, since int weights may add up to more than an int holds.
    const auto sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (sum <= 0) return -1;
    // A sum too large for an int is rolled on the raw bits.
    auto roll = sum <= std::numeric_limits<int>::max()
                    ? std::int64_t{RangeInt(0, static_cast<int>(sum))}
                    : static_cast<std::int64_t>(Random::Get().NextBits() % static_cast<std::uint64_t>(sum));
    for (int i = 0; i < std::ssize(weights); ++i) {
        // With weights 2, 0, 3 the roll is 0 to 4: 0 and 1 give index 0, the rest give index 2.
        // The strict comparison keeps a weight of 0 from being picked.
        if (roll < weights[i]) return i;
        roll -= weights[i];
    }
    return -1;
}

int PickRandomWeightedFloats(std::span<const float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum == 0) return -1;
    float roll = RangeFloat(0, sum);
    // The last entry is not tested but takes whatever is left, so rounding in the subtractions
    // cannot leave a roll without an index.
    const int last = static_cast<int>(weights.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (roll <= weights[i]) return i;
        roll -= weights[i];
    }
    return last;
}

int PickRandomWeightEntry(std::span<float> weights, float maxWeight) {
    const float winningWeight = maxWeight == 0 ? std::numeric_limits<float>::max() : maxWeight;
    std::vector<int> winners;
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Must compare before the next line scales the weight, as `winningWeight` is unscaled.
        if (AreNearlyEqual(weights[i], winningWeight)) winners.push_back(i);
        weights[i] *= 1.0f / static_cast<float>(weights.size());
        sum += weights[i];
    }
    // Several winners share the pick evenly. The caller's weights are already scaled by now.
    if (!winners.empty()) return PickRandom(winners);

    float roll = Random::Get().Value() * sum;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // A roll of 0 would satisfy the second test for a weight of 0, hence the first.
        if (weights[i] > 0 && roll <= weights[i]) return i;
        roll -= weights[i];
    }
    return 0;
}

} // namespace RandomUtils
