#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

class Playtest;

/// Runs one command, such as "tap Play". The answer has "ok", and then either what the command found out or
/// an "error". It never throws.
Corvantine::JsonText::JsonObject RunCommand(Playtest& playtest, std::string_view line);

/// Runs a command a line, and writes one flushed line of JSON for each. `#` starts a comment. Gives whether
/// every command succeeded.
bool RunScript(Playtest& playtest, std::istream& script, std::ostream& answers);

/// A line on each command, for the help.
std::string DescribeCommands();
