#pragma once

#include "host/core/Enum.h"

/// A sound's category, which the player can switch off. Each name is also the key of that preference. The
/// game's effects are `WAV` and its music is `OGGVORBIS`.
enum class AudioType {
    UNKNOWN = 0,
    ACC = 1,
    AIFF = 2,
    IT = 10,
    MOD = 12,
    MPEG = 13,
    OGGVORBIS = 14,
    S3M = 17,
    WAV = 20,
    XM = 21,
    XMA = 22,
    VAG = 23,
    AUDIOQUEUE = 24,
};
ENUM_NAMES(AudioType, UNKNOWN, ACC, AIFF, IT, MOD, MPEG, OGGVORBIS, S3M, WAV, XM, XMA, VAG, AUDIOQUEUE)
