/*
 * Follows components through their steps with Probes that report each call. Lifecycle gathers the
 * calls into one trace and compares it with the exact order expected, across activation, scene
 * loads, errors and new parents. Havoc instead lets the Probes destroy, move and create objects
 * from inside their own steps, and checks each component's record against the rules of a proper
 * life.
 */
#include "host/core/Random.h"
#include "host/scene/Template.h"
#include "support/HostTest.h"
#include "support/Probe.h"

namespace {

using testing::ElementsAre;

class Lifecycle : public HostTest {
protected:
    // The Probes write to the trace while the host shuts down, so the host must go before this
    // class's members do.
    ~Lifecycle() override { host.reset(); }

    Ref<SceneObject> Traced(std::string name, Ref<SceneObject> parent = {}, bool active = true) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
        // The object is made inactive before the Probe is added, because an active object would
        // run Create and Enable at once.
        object->SetActive(active);
        object->AddComponent<Probe>([this](Probe& probe, std::string_view step) {
            trace += fmt::format("{}{}.{}", trace.empty() ? "" : " ", probe.object().name(), step);
        });
        return object;
    }

    std::string TakeTrace() { return std::exchange(trace, ""); }

    std::string trace;
};

TEST_F(Lifecycle, StepsComeInOrder) {
    const Ref<SceneObject> a = Traced("a", {}, false), b = Traced("b", a);
    Traced("never", a, false);
    EXPECT_EQ(TakeTrace(), "");

    a->SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.Create a.Enable b.Create b.Enable");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a.Start b.Start a.Update b.Update");

    b->SetActive(false);
    b->SetActive(true);
    // Destroy waits for the end of the frame, so the reference still holds and both objects get
    // one more Update. Then every Disable comes before the first Destroy. The object that was
    // never active gets a Destroy without any other step, and switching b off and on brings no
    // second Start.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeTrace(),
              "b.Disable b.Enable a.Update b.Update a.Disable b.Disable a.Destroy b.Destroy never.Destroy");
    EXPECT_FALSE(a || b);
}

TEST_F(Lifecycle, ASceneLoadSparesOnlyWhatIsKept) {
    const Ref<SceneObject> lost = Traced("lost"), kept = Traced("kept", lost);
    lost->transform().SetPosition({3, 4});
    // The kept object is a child of the one that is lost, so it has to leave its parent and hold
    // its world position of (3, 4) by itself.
    kept->KeepAcrossScenes();
    World::Get().SceneLoaded.Subscribe(kept, [&](Scene& scene) { trace += " " + scene.name(); });
    TakeTrace();

    const Ref<Scene> scene = LoadScene("Harbour", "objects: [{name: Pier}]");
    // The old scene is gone before the SceneLoaded handlers run, and the kept object gets no step
    // at all.
    EXPECT_EQ(TakeTrace(), "lost.Disable lost.Destroy Harbour");
    EXPECT_EQ(scene, &World::Get().activeScene());
    EXPECT_TRUE(scene->FindObject("Pier")->activeInHierarchy());
    EXPECT_EQ(kept->transform().position(), Vec2(3, 4));
    EXPECT_EQ(World::Get().FindAll<Probe>().size(), 1);

    host.reset();
    EXPECT_EQ(TakeTrace(), "kept.Pause kept.Disable kept.Destroy");
}

TEST_F(Lifecycle, AThrowingStepIsLoggedWithItsPathAndTheFrameGoesOn) {
    SceneObject::Create("Lamp", SceneObject::Create("Pier"))->AddComponent<Probe>([](Probe&, auto step) {
        if (step == "Start") throw Exception("out of oil");
    });
    Traced("a");
    TakeTrace();
    RunFrames();

    EXPECT_THAT(log.TakeErrors(), ElementsAre("[Pier/Lamp (Probe)] out of oil"));
    EXPECT_EQ(TakeTrace(), "a.Start a.Update");
}

TEST_F(Lifecycle, ANewParentKeepsEitherPlacement) {
    const Ref<SceneObject> boat = SceneObject::Create("Boat"), flag = SceneObject::Create("Flag");
    boat->transform().SetWorldPlacement({.position = {10, 0}, .rotation = 90, .scale = {2, 2}});
    flag->transform().SetPosition({1, 3});

    flag->SetParent(boat);
    EXPECT_NEAR(glm::distance(flag->transform().position(), {1, 3}), 0, 1e-5);
    // The flag keeps its world scale of 1, so under a boat of scale 2 its own becomes 0.5.
    EXPECT_EQ(flag->transform().localScale(), Vec2(0.5f));

    flag->transform().SetLocalPosition({1, 3});
    const Ref<SceneObject> copy = flag->Clone(boat);
    boat->transform().SetPosition({20, 0});
    // A clone keeps its local placement. Scaled by 2, (1, 3) is (2, 6), turned by 90 degrees it is
    // (-6, 2), and from the boat at (20, 0) that is (14, 2).
    EXPECT_NEAR(glm::distance(copy->transform().position(), {14, 2}), 0, 1e-5);
    // The flag is already below the boat, so this would close a circle.
    EXPECT_THROW(boat->SetParent(flag), ArgumentException);
}

/// Components that do the worst they can to each other from inside every step.
class Havoc : public HostTest {
protected:
    struct Record {
        bool isCreated = false, isEnabled = false, isStarted = false;
        int destroyCount = 0;
    };

    Havoc() {
        content.Add("Empty", "objects: []");
        emptyScene = content.Load<SceneAsset>("Empty");
    }

    // The parent comes by value because callers pass an element of the list that grows here.
    void AddObject(Ref<SceneObject> parent) {
        const Ref<SceneObject> object = objects.emplace_back(SceneObject::Create("Object", parent));
        // The record must exist before the Probe is added, since Create may run at once. It is
        // captured by index because further objects created from inside a step can move the whole
        // vector.
        const std::size_t index = records.size();
        records.emplace_back();
        object->AddComponent<Probe>([this, index](Probe& probe, std::string_view step) {
            Verify(records[index], step);
            if (mischiefLeft > 0 && random.RangeInt(0, 3) == 0) DoMischief(probe);
        });
    }

    // Nothing may follow a Destroy, and a Destroy must find the component disabled. Enable needs a
    // Create before it and cannot come twice in a row. The remaining steps need an enabled
    // component; Start comes at most once and before any Update.
    static void Verify(Record& record, std::string_view step) {
        EXPECT_EQ(record.destroyCount, 0) << step;
        if (step == "Create") {
            EXPECT_FALSE(std::exchange(record.isCreated, true));
        } else if (step == "Enable") {
            EXPECT_TRUE(record.isCreated && !std::exchange(record.isEnabled, true));
        } else if (step == "Destroy") {
            EXPECT_FALSE(record.isEnabled);
            ++record.destroyCount;
        } else {
            EXPECT_TRUE(record.isEnabled) << step;
            EXPECT_FALSE(step == "Start" && std::exchange(record.isStarted, true));
            EXPECT_FALSE(step == "Update" && !record.isStarted);
            record.isEnabled = step != "Disable";
        }
    }

    void DoMischief(Probe& probe) {
        // The count goes down before the act, because the act can run other Probes' steps, which
        // do mischief of their own. The budget thus bounds the nesting as well.
        --mischiefLeft;
        const Ref<SceneObject> self = &probe.object();
        const Ref<SceneObject> other = objects[random.RangeInt(0, static_cast<int>(objects.size()))];
        const Ref<SceneObject> victim = random.RangeInt(0, 2) == 0 ? self : other;
        // Objects destroyed earlier in the round leave null references in the list.
        if (!victim) return;
        switch (random.RangeInt(0, 12)) {
            case 0: victim->Destroy(); break;
            case 1: victim->DestroyImmediately(); break;
            case 2: probe.DestroyComponentImmediately(); break;
            case 3: probe.SetEnabled(!probe.enabled()); break;
            case 4: victim->KeepAcrossScenes(); break;
            case 5: World::Get().LoadScene(*emptyScene); break;
            case 6:
            case 7: victim->SetActive(!victim->activeSelf()); break;
            case 8:
                // Without this check the object could be put beneath itself, which SetParent
                // refuses with an exception.
                if (self && other && !other->IsWithin(*self)) self->SetParent(other);
                break;
            default: AddObject(victim);
        }
    }

    // The fixed seed makes every run do the same mischief, so a failure can be repeated.
    RandomGenerator random{7};
    Ref<SceneAsset> emptyScene;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Record> records;
    int mischiefLeft = 0;
};

TEST_F(Havoc, EveryComponentStillSeesAProperLife) {
    for (int round = 0; round < 2000; ++round) {
        std::erase(objects, nullptr);
        mischiefLeft = 20;
        if (objects.size() > 12) objects.front()->Destroy();
        AddObject(nullptr);
        // Each object goes under whatever is last in the list. That may be one added by mischief,
        // or a null reference, which makes a root.
        for (int i = 0; i < 3; ++i) AddObject(objects[objects.size() - 1]);
        RunFrames();
    }
    // With no mischief left, the shutdown only takes things down, and every record must end with
    // exactly one Destroy.
    mischiefLeft = 0;
    host.reset();

    EXPECT_EQ(std::ranges::count(records, 1, &Record::destroyCount), records.size());
}

} // namespace
