#pragma once

#include "foundation/descriptions/Description.h"

/// How long a game server is given for each request.
class WebRequestSettingsDescription final : public Description {
public:
    static void Describe(TypeBuilder<WebRequestSettingsDescription>& type);

    /// In seconds, for the whole exchange; 0 sets no limit.
    int timeout = 0;
};
