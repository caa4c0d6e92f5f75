/*
 * Collects the description ids of a record's items, then loads them one by one in a coroutine that
 * gives way to the next frame once its time is used up.
 */
#include "player/user/LocalUserPreloader.h"

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/routines/ICoroutineManager.h"
#include "host/core/Log.h"
#include "host/platform/Clock.h"
#include "host/platform/Platform.h"
#include "player/record/LocalUserNode.h"

namespace {

// The time after which no further load is begun in a frame; one already begun may run past it.
constexpr double SecondsPerFrame = 0.1;

} // namespace

LocalUserPreloader::LocalUserPreloader(const LocalUserNode& userNode, ICoroutineManager& coroutineManager,
                                       Ref<IDescriptionDatabase> descriptionDatabase)
    : descriptionDatabase_(descriptionDatabase) {
    for (const ItemNode* const item : OfType<const ItemNode>(NodesOf(userNode.items)))
        loadingDescriptionIds_.insert(item->id);
    // The set holds each id once, so items with ids 5, 5 and 8 count as 2, and one load makes the
    // progress 0.5.
    initialDescriptionCount_ = loadingDescriptionIds_.size();
    // With nothing to load no coroutine starts and `PreloadCompleteEvent` is never raised, so
    // whoever waits for it must ask `IsDone` first.
    if (!IsDone()) coroutineManager.StartCoroutine(Preload());
}

float LocalUserPreloader::GetProgress() const {
    // Also keeps an empty record from dividing by zero.
    if (IsDone()) return 1;
    return 1 -
           static_cast<float>(loadingDescriptionIds_.size()) / static_cast<float>(initialDescriptionCount_);
}

Routine LocalUserPreloader::Preload() {
    const Clock& clock = *Platform::Get().clock;
    while (!IsDone()) {
        const double start = clock.SecondsSinceStart();
        do {
            LoadNext();
        } while (!IsDone() && clock.SecondsSinceStart() - start < SecondsPerFrame);
        co_await NextFrame();
    }
    // Stays last, because a handler may destroy the preloader and its members with it.
    PreloadCompleteEvent.Raise();
}

void LocalUserPreloader::LoadNext() {
    // Taken out before the load, so an id whose load fails still counts as dealt with and the loop
    // ends.
    const int id = loadingDescriptionIds_.extract(loadingDescriptionIds_.begin()).value();
    // A failure here must not leave the loading screen waiting; building the user will meet it again.
    Log::Guarded("LocalUserPreloader", [&] { descriptionDatabase_->FindDescription<Description>(id); });
}
