#pragma once

#include "foundation/routines/ICoroutineManager.h"
#include "host/scene/Component.h"

namespace Corvantine {

/// Runs the routines on its own object, so they last as long as that does.
class RuntimeCoroutineManager final : public Component, public ICoroutineManager {
public:
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopCoroutine(const RoutineHandle& handle) override { handle.Stop(); }
};

} // namespace Corvantine
