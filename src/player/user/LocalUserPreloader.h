#pragma once

#include <set>

#include "foundation/Names.h"
#include "host/core/Event.h"
#include "host/core/Routine.h"

struct LocalUserNode;

/// Loads the descriptions of a record's items a frame's worth at a time, so the loading screen keeps moving.
/// The first frame's worth is loaded by the constructor.
class LocalUserPreloader final : public Tracked {
public:
    LocalUserPreloader(const LocalUserNode& userNode, ICoroutineManager& coroutineManager,
                       Ref<IDescriptionDatabase> descriptionDatabase);

    /// On the frame after the last load. A handler may destroy the preloader.
    Event<> PreloadCompleteEvent;

    bool IsDone() const { return loadingDescriptionIds_.empty(); }
    float GetProgress() const;

private:
    Routine Preload();
    void LoadNext();

    Ref<IDescriptionDatabase> descriptionDatabase_;
    std::set<int> loadingDescriptionIds_;
    std::size_t initialDescriptionCount_ = 0;
};
