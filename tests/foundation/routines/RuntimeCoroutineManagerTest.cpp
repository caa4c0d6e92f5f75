#include "foundation/routines/RuntimeCoroutineManager.h"
#include "support/HostTest.h"

namespace Corvantine {
namespace {

Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

using RuntimeCoroutineManagerTest = HostTest;

TEST_F(RuntimeCoroutineManagerTest, ARoutineRunsUntilItIsStoppedOrTheObjectGoes) {
    const Ref<SceneObject> object = SceneObject::Create("Runner");
    ICoroutineManager& routines = *object->AddComponent<RuntimeCoroutineManager>();
    int stopped = 0, kept = 0;
    const RoutineHandle handle = routines.StartCoroutine(CountFrames(&stopped));
    routines.StartCoroutine(CountFrames(&kept));
    RunFrames();
    routines.StopCoroutine(handle);
    RunFrames();
    object->DestroyImmediately();
    RunFrames();
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(kept, 3);
}

} // namespace
} // namespace Corvantine
