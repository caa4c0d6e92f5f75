#pragma once

#include <string>
#include <vector>

#include "foundation/Names.h"
#include "foundation/descriptions/Description.h"

/// What a new player's name is made from.
struct RandomNamesDescription final : Description {
    static void Describe(TypeBuilder<RandomNamesDescription>& type);

    std::string GenerateRandomFullName() const;

    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
};
