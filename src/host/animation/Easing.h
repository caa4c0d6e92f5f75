#pragma once

#include "host/core/Enum.h"

/// How a change is spread over its time. `Step` makes all of it at the very end.
enum class Easing {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};
ENUM_NAMES(Easing, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
           InOutBounce)

/// Exactly 0 at or before 0, and exactly 1 at or after 1. In between it may overshoot.
float Eased(Easing easing, float t);
