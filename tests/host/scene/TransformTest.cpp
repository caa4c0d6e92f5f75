/*
 * Checks that world maps stay right when something above them in the tree changes. The tests read
 * the maps first, make a change, and compare the result with that of a fresh clone which has no
 * earlier reading to reuse. PlaceWatcher covers the other side: being told of a change once for
 * each time it asked.
 */
#include <functional>

#include "host/scene/SceneObject.h"
#include "support/HostTest.h"

namespace {

/// Counts the moves that it is told of.
class PlaceWatcher final : public Component {
public:
    int moves = 0;

    // Makes the component's own request available to the test. One call asks for one notice, so it
    // must be repeated to hear of the next move.
    void Watch() const { WatchPlace(); }

private:
    void OnPlaceChanged() override { ++moves; }
};

class TransformTest : public HostTest {
protected:
    // Three levels, each moved, turned and scaled, so that every map in the chain counts.
    void SetUp() override {
        // The test with the cases calls this again before each one, which replaces the three
        // references with a new, untouched branch.
        root = SceneObject::Create("Root");
        middle = SceneObject::Create("Middle", root);
        leaf = SceneObject::Create("Leaf", middle);
        Place(*root, {1, 2}, 30, {2, 1});
        Place(*middle, {0.5f, -1}, -45, {1, 3});
        Place(*leaf, {2, 0.25f}, 10, {0.5f, 0.5f});
    }

    static void Place(SceneObject& object, Vec2 position, float rotation, Vec2 scale) {
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalRotation(rotation);
        object.transform().SetLocalScale(scale);
    }

    /// What a copy of the whole branch, in which nothing has been read yet, gives for the object at `path`.
    Affine Afresh(std::string_view path) const {
        // The clone has the same local placements and no parent, so its maps must equal the
        // originals. It is destroyed at once, so copies do not pile up in the world.
        const Ref<SceneObject> copy = root->Clone();
        const Ref<SceneObject> found = path.empty() ? copy : copy->Find(path);
        const Affine map = found->transform().localToWorld();
        copy->DestroyImmediately();
        return map;
    }

public:
    // Public because the moves reach these through a TransformTest reference, and a derived test
    // may not use protected members that way.
    Ref<SceneObject> root, middle, leaf;
};

TEST_F(TransformTest, AMoveReachesEverythingBelowAsAFreshReadingWould) {
    struct Case {
        const char* name;
        std::function<void(TransformTest&)> move;
    };
    const Case cases[] = {
        {"the root moves",
         [](TransformTest& t) {
             // Only the root changes, so the two maps below it must be found out of date without
             // being touched themselves.
             t.root->transform().SetLocalPosition({-3, 4});
         }},
        {"the middle turns", [](TransformTest& t) { t.middle->transform().SetLocalRotation(80); }},
        {"the leaf is scaled",
         [](TransformTest& t) {
             t.leaf->transform().SetLocalScale({3, 1});
         }},
        {"two levels move in turn",
         [](TransformTest& t) {
             t.middle->transform().SetOffset({1, 1});
             t.root->transform().SetLocalRotation(-10);
             t.middle->transform().SetAnchor({0.25f, 0});
         }},
        {"a child just added, then its parent's parent moves",
         [](TransformTest& t) {
             // The new child's map has not been read when its grandparent moves, unlike the rest
             // of the branch, so the news must reach the others past a child that is already out
             // of date.
             const Ref<SceneObject> added = SceneObject::Create("Added", t.leaf);
             added->transform().SetLocalPosition({1, -1});
             t.middle->transform().SetLocalPosition({7, 7});
         }},
        {"the middle is moved under another, which then moves",
         [](TransformTest& t) {
             const Ref<SceneObject> other = SceneObject::Create("Other");
             other->transform().SetLocalPosition({5, 0});
             // The new parent's map is read first, so that its later turn starts from an
             // up-to-date state with the middle already below it.
             other->transform().localToWorld();
             t.middle->SetParent(other);
             other->transform().SetLocalRotation(90);
             // The branch has to end under the root, since Afresh looks for it in a clone of the
             // root. Keeping the local placement means that the stay under the other parent shows
             // in the result.
             t.middle->SetParent(t.root, Keep::LocalPlacement);
         }},
        {"a world placement is set",
         [](TransformTest& t) {
             t.leaf->transform().SetWorldPlacement({{3, 3}, 45, {1, 2}});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetUp();
        // Everything is read first, so that the move finds the branch up to date.
        for (const auto& object : {root, middle, leaf}) object->transform().localToWorld();
        test.move(*this);
        EXPECT_EQ(root->transform().localToWorld(), Afresh(""));
        EXPECT_EQ(middle->transform().localToWorld(), Afresh("Middle"));
        EXPECT_EQ(leaf->transform().localToWorld(), Afresh("Middle/Leaf"));
        // Only one case adds this object; in the others Find gives null and the check is passed
        // over.
        if (const Ref<SceneObject> added = leaf->Find("Added")) {
            EXPECT_EQ(added->transform().localToWorld(), Afresh("Middle/Leaf/Added"));
        }
    }
}

TEST_F(TransformTest, AWatcherHearsOfTheFirstMoveAfterEachWatch) {
    const Ref<PlaceWatcher> watcher = leaf->AddComponent<PlaceWatcher>();
    watcher->Watch();
    root->transform().SetLocalPosition({0, 9});
    // The first move used up the request, so the second goes unheard.
    root->transform().SetLocalPosition({0, 8});
    EXPECT_EQ(watcher->moves, 1);

    watcher->Watch();
    // Setting an equal value neither counts nor uses up the request, so the turn of the middle
    // that follows is still heard.
    leaf->transform().SetLocalPosition(leaf->transform().localPosition());
    EXPECT_EQ(watcher->moves, 1) << "setting the same value is no move";
    middle->transform().SetLocalRotation(5);
    EXPECT_EQ(watcher->moves, 2);

    watcher->Watch();
    // A change of layer is told in the same way as a move, although the map stays the same.
    leaf->SetLayer(3);
    EXPECT_EQ(watcher->moves, 3);
    // What the watcher reads when it is told is where the object is now.
    EXPECT_EQ(leaf->transform().localToWorld(), Afresh("Middle/Leaf"));
}

} // namespace
