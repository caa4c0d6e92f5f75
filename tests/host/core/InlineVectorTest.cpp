/*
 * Compares InlineVector with std::vector under the same random edits, then checks with small fixed
 * cases where the elements lie, how growth treats an argument from the list itself and that
 * move-only types work.
 */
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/InlineVector.h"

namespace {

// Long enough that the strings own memory of their own, which the sanitizers follow through every move.
std::string Word(int number) {
    return "a word long enough to leave the small buffer " + std::to_string(number);
}

template <std::size_t N>
void ExpectSame(const InlineVector<std::string, N>& list, const std::vector<std::string>& model) {
    // Leaves the helper when the sizes differ, since std::equal would otherwise read past the end
    // of the shorter one.
    ASSERT_EQ(list.size(), model.size());
    EXPECT_TRUE(std::equal(list.begin(), list.end(), model.begin()));
    EXPECT_TRUE(std::equal(list.rbegin(), list.rend(), model.rbegin()));
}

// Random edits against a vector, across the step from the inline elements to the heap and back to few.
template <std::size_t N>
void EditAgainstAVector() {
    InlineVector<std::string, N> list;
    std::vector<std::string> model;
    // The fixed seed repeats the same edits on each run, so a failing step can be reached again.
    std::mt19937 random(11);
    for (int step = 0; step < 3000 && !testing::Test::HasFailure(); ++step) {
        // May give the size itself, which inserts at the end.
        const auto at = [&] { return model.empty() ? 0 : random() % (model.size() + 1); };
        // Erasing and clearing come into play only above 12 elements. The list outgrows its inline
        // room first, and the remainder by the size in case 4 never divides by zero.
        switch (random() % (model.size() > 12 ? 7 : 4)) {
            case 0:
            case 1:
                list.push_back(Word(step));
                model.push_back(Word(step));
                break;
            case 2: {
                const std::size_t index = at();
                list.insert(list.begin() + index, Word(step));
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(index), Word(step));
                break;
            }
            case 3:
                list.reserve(model.size() + 3);
                EXPECT_GE(list.capacity(), model.size() + 3);
                break;
            case 4:
            case 5: {
                const std::size_t first = random() % model.size();
                // Removes up to three elements; when first equals last the range is empty and the
                // list has to stay as it is.
                const std::size_t last = std::min(model.size(), first + random() % 4);
                list.erase(list.begin() + first, list.begin() + last);
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(first),
                            model.begin() + static_cast<std::ptrdiff_t>(last));
                break;
            }
            default: list.clear(); model.clear();
        }
        ExpectSame(list, model);
    }
}

TEST(InlineVector, EditsAsAVectorDoes) {
    EditAgainstAVector<1>();
    EditAgainstAVector<3>();
}

TEST(InlineVector, KeepsItsFirstElementsInsideItself) {
    InlineVector<int, 2> list;
    const auto* const self = reinterpret_cast<const std::byte*>(&list);
    // Asks for data() afresh on each call, because growth moves the elements.
    const auto isInside = [&] {
        const auto* const data = reinterpret_cast<const std::byte*>(list.data());
        return data >= self && data < self + sizeof(list);
    };
    list.push_back(1);
    list.push_back(2);
    EXPECT_TRUE(isInside());
    list.push_back(3);
    EXPECT_FALSE(isInside());
    // Growth doubles the room from 2 to 4, though 3 would do.
    EXPECT_EQ(list.capacity(), 4u);
}

TEST(InlineVector, AddsACopyOfItsOwnElementWhileItGrows) {
    InlineVector<std::string, 1> list;
    list.push_back(Word(1));
    // The one inline place is taken, so the argument lies in the storage that growth leaves
    // behind. Its text has to be copied before the old elements are moved from or destroyed.
    list.emplace_back(list[0]);
    list.emplace_back(list[1]);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2], Word(1));
}

TEST(InlineVector, HoldsWhatOnlyMoves) {
    InlineVector<std::unique_ptr<int>, 1> list;
    // One element fits inside, so the others force a move to the heap; a copy anywhere would not
    // compile.
    for (int i = 0; i < 5; ++i) list.emplace_back(std::make_unique<int>(i));
    // 0 1 2 3 4 becomes 0 2 3 4, and then 9 goes in front.
    list.erase(list.begin() + 1);
    list.insert(list.begin(), std::make_unique<int>(9));
    std::vector<int> values;
    for (const auto& value : list) values.push_back(*value);
    EXPECT_EQ(values, (std::vector<int>{9, 0, 2, 3, 4}));
}

} // namespace
