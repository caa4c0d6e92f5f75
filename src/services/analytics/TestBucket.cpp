/*
 * Draws the bucket on the first call and stores it, so that later calls return the same number.
 */
#include "services/analytics/TestBucket.h"

#include "host/core/Random.h"
#include "shell/settings/Prefs.h"

int TestBucket::GetBucketNumber() {
    constexpr int BucketCount = 1000;
    int bucket = Prefs::GetInt(PrefName::TestBucket, -1);
    if (bucket < 0) {
        bucket = Random::Get().RangeInt(0, BucketCount);
        Prefs::SetInt(PrefName::TestBucket, bucket);
    }
    return bucket;
}
