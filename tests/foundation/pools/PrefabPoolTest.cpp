#include "foundation/pools/PrefabPool.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Lantern : Component {};

class PrefabPoolTest : public HostTest {
protected:
    PrefabPoolTest() : HostTest([](TypeRegistry& types) { types.Add<Lantern>(); }) {}

    PrefabPool<Lantern> pool{SceneObject::Create("Lantern")->AddComponent<Lantern>(), 2};
};

TEST_F(PrefabPoolTest, IdleClonesWaitInactiveUnderTheContainer) {
    EXPECT_EQ(pool.container()->name(), "PrefabPool-Lantern");
    EXPECT_THAT(pool.container()->children(), SizeIs(2));

    const Ref<Lantern> lantern = pool.BorrowObject();
    EXPECT_TRUE(lantern->object().activeInHierarchy());
    EXPECT_EQ(lantern->object().parent(), nullptr);

    pool.ReturnObject(lantern);
    EXPECT_FALSE(lantern->object().activeSelf());
    EXPECT_EQ(pool.container(), lantern->object().parent());
    EXPECT_EQ(pool.BorrowObject(), lantern);
}

TEST_F(PrefabPoolTest, GrowsOnDemandAndNeverLendsOneObjectTwice) {
    const Ref<Lantern> a = pool.BorrowObject(), b = pool.BorrowObject(), c = pool.BorrowObject();
    pool.ReturnObjects({a, a});
    EXPECT_THAT(pool.GetBorrowedObjects(), ElementsAre(c, b));
    EXPECT_EQ(pool.GetNumPooled(), 1);

    pool.ReturnAllObjects();
    EXPECT_EQ(pool.GetNumPooled(), 3);
    EXPECT_EQ(pool.BorrowObject(), b);
    EXPECT_TRUE(pool.ContainsBorrowedObject(b));
}

TEST_F(PrefabPoolTest, ClearingDestroysAllButWhatWasRemoved) {
    const Ref<Lantern> removed = pool.BorrowObject(), lent = pool.BorrowObject(), gone = pool.BorrowObject();
    pool.Prefill(1);
    EXPECT_TRUE(pool.RemoveObject(removed));
    EXPECT_FALSE(pool.RemoveObject(removed));
    gone->object().DestroyImmediately();
    pool.Clear();
    RunFrames();
    EXPECT_TRUE(removed);
    EXPECT_FALSE(lent);
    EXPECT_THAT(pool.container()->children(), SizeIs(0));
    EXPECT_EQ(pool.GetNumTotal(), 0);
}

} // namespace
