/*
 * Draws item nodes from a random group and checks how many come, that none repeats, which uids
 * they take and that the picks vary.
 */
#include <set>

#include "foundation/pools/IdPools.h"
#include "player/PlayerTest.h"
#include "player/items/InitialItemsDescription.h"

namespace {

class InitialItemsTest : public PlayerTest {
protected:
    InitialItemsTest() {
        AddStandardContent();
        Start();
    }
};

TEST_F(InitialItemsTest, ARandomGroupGivesOneUnitOfEachOfDifferentItems) {
    RandomItemsReferenceDescription group;
    group.itemDescriptions = {&Item("Coins"), &Item("Gem"), &Item("Booster")};
    // The group has three items, so 3 asks for them all and 5 for more than exist. A new pool in
    // each round restarts the uids at 1.
    for (const int count : {3, 5}) {
        group.count = count;
        IdPoolInt32 uidPool(0);
        std::set<int> ids;
        std::vector<int> uids;
        for (const auto& node : group.CreateItemNodes(uidPool)) {
            ids.insert(node->id);
            uids.push_back(node->uid);
            EXPECT_EQ(ItemNodeExtensions::GetCount(*node), 1) << node->id;
        }
        EXPECT_EQ(ids, (std::set{1001, 2001, 2002})) << "each once, and no more than there are";
        EXPECT_EQ(uids, (std::vector{1, 2, 3}));
    }

    // Picks are made afresh each time, so over many runs every item comes first.
    group.count = 1;
    // If picks are even, sixty runs miss one of the three items less than once in a billion times.
    std::set<int> firsts;
    IdPoolInt32 uidPool(0);
    for (int run = 0; run < 60; ++run) firsts.insert(group.CreateItemNodes(uidPool).front()->id);
    EXPECT_EQ(firsts.size(), 3u);
}

} // namespace
