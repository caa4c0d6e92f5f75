#pragma once

#include "host/core/RoutineRunner.h"

namespace Corvantine {

/// Runs routines for objects that are not components.
class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    /// Runs the routine at once up to its first wait.
    virtual RoutineHandle StartCoroutine(Routine routine) = 0;
    virtual void StopCoroutine(const RoutineHandle& handle) = 0;
};

} // namespace Corvantine
