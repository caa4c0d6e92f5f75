/*
 * Checks where a pool puts its objects: new ones next to each other, a freed place handed to the
 * next, and a place whose object is still being destroyed held back until that has ended.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/Pool.h"

namespace {

struct Item {
    explicit Item(std::function<void()> onDestroy = {}) : onDestroy(std::move(onDestroy)) {}
    ~Item() {
        if (onDestroy) onDestroy();
    }

    std::function<void()> onDestroy;
};

TEST(Pool, MakesOneAfterAnotherSideBySideAndGivesAFreedPlaceToTheNext) {
    Pool<Item, 4> pool;
    Pool<Item, 4>::Owned first = pool.Make(), second = pool.Make();
    EXPECT_EQ(second.get(), first.get() + 1);

    Item* const freed = first.get();
    first.reset();
    const Pool<Item, 4>::Owned reused = pool.Make();
    EXPECT_EQ(reused.get(), freed);

    // A full block leads to a new one.
    std::vector<Pool<Item, 4>::Owned> more;
    // Two of the first four places are held by second and reused, so six more cannot all fit
    // beside them.
    for (int i = 0; i < 6; ++i) more.push_back(pool.Make());
    for (const auto& item : more) EXPECT_NE(item.get(), reused.get());
}

TEST(Pool, WhatADestructorMakesGetsAnotherPlace) {
    Pool<Item> pool;
    Pool<Item>::Owned made;
    // The lambda runs inside dying's destructor, so the pool is entered again while it is giving
    // up that very place.
    Pool<Item>::Owned dying = pool.Make([&] { made = pool.Make(); });
    Item* const place = dying.get();
    dying.reset();

    ASSERT_TRUE(made);
    EXPECT_NE(made.get(), place);
    EXPECT_EQ(pool.Make().get(), place);
}

} // namespace
