#pragma once

#include "foundation/Names.h"
#include "services/analytics/AnalyticsSuite.h"

/// The platforms that this build reports to, with its settings.
AnalyticsSuite::Platforms CreateAnalyticsPlatforms(Ref<ICoroutineManager> coroutineManager);
