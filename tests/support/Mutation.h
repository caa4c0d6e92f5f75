#pragma once

#include <string>
#include <string_view>

#include "host/core/Random.h"

/// A damaged copy of the bytes: a few are changed, cut out, repeated or lost from the end, or one of the
/// `fragments`, which are separated by spaces, is put in.
std::string Mutate(std::string bytes, std::string_view fragments, RandomGenerator& random);
