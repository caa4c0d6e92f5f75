#pragma once

#include <string>

#include "foundation/Names.h"
#include "foundation/descriptions/Description.h"

/// Settings of the app as a whole that the content decides.
struct AppConfigurationDescription final : Description {
    static void Describe(TypeBuilder<AppConfigurationDescription>& type);

    /// Where the players' letters to us go.
    std::string supportEmailAddress;
};
