/*
 * Carries actions from any thread to the main one through a queue under a single mutex. `Create`
 * publishes the component in a global pointer, posting threads append to its queue through that
 * pointer, and each update drains the queue from the front. The same mutex guards the pointer, the
 * queue and the recorded thread id, and it is not held while an action runs.
 */
#include "foundation/runtime/ThreadDispatcher.h"

#include <mutex>

#include "host/core/Exceptions.h"
#include "host/scene/SceneObject.h"

namespace {

// Other threads cannot use a Ref or a HostLocal, so this is a plain pointer that the destructor clears.
std::mutex mutex;
ThreadDispatcher* instance = nullptr;

} // namespace

void ThreadDispatcher::Create() {
    if (instance) return;
    const Ref<SceneObject> object = SceneObject::Create("ThreadDispatcher");
    object->KeepAcrossScenes();
    const Ref<ThreadDispatcher> created = object->AddComponent<ThreadDispatcher>();
    const std::scoped_lock lock(mutex);
    instance = created.get();
}

void ThreadDispatcher::DispatchOnMainThread(std::function<void()> action) {
    // An empty action is refused here because `OnUpdate` takes an empty function to mean that the
    // queue has run out; one in the queue would end the drain early.
    if (!action) throw ArgumentNullException("action");
    const std::scoped_lock lock(mutex);
    if (!instance) throw InvalidOperationException("There is no ThreadDispatcher; call Create first.");
    instance->actionsDispatched_.push_back(std::move(action));
}

bool ThreadDispatcher::IsMainThread() {
    const std::scoped_lock lock(mutex);
    return instance && instance->mainThread_ == std::this_thread::get_id();
}

ThreadDispatcher::~ThreadDispatcher() {
    const std::scoped_lock lock(mutex);
    // Another dispatcher may be the published one, and its pointer must survive this destruction.
    if (instance == this) instance = nullptr;
}

// Until this has run, the stored id is the default one, which matches no running thread, so
// `IsMainThread` gives false even on the main thread.
void ThreadDispatcher::OnStart() {
    const std::scoped_lock lock(mutex);
    mainThread_ = std::this_thread::get_id();
}

void ThreadDispatcher::OnUpdate() {
    while (const std::function<void()> action = TakeNext()) action();
}

// The lock ends with this call, before the caller runs the action. An action may therefore post
// another without deadlock, and that one still runs in the same update.
std::function<void()> ThreadDispatcher::TakeNext() {
    const std::scoped_lock lock(mutex);
    if (actionsDispatched_.empty()) return {};
    std::function<void()> action = std::move(actionsDispatched_.front());
    actionsDispatched_.pop_front();
    return action;
}
