#pragma once

#include "host/core/Ref.h"

/// A `Ref` whose type is known only at run time.
struct AnyRef {
    void* target = nullptr;
    Lifetime lifetime;
};
