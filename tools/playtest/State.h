#pragma once

#include "foundation/json/JsonValue.h"

/// How the running game stands: the fields with which the `state` command answers.
Corvantine::JsonText::JsonObject DescribeState();
