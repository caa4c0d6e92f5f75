#pragma once

#include <cstddef>

/// How many `Tracked` objects live now: a leak shows as a count that keeps growing. Main thread only.
std::size_t LiveTrackedCount();
