#pragma once

#include <cstdint>

/// Every allocation that this program has made so far, from the counting `operator new` of
/// host/FrameBenchmark.cpp.
std::int64_t AllocationCount();
