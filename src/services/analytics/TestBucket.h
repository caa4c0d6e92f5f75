#pragma once

namespace TestBucket {

/// From 0 to 999, drawn once for an install: which side of an experiment this player is on.
int GetBucketNumber();

} // namespace TestBucket
