#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/DataNode.h"

/// Parses one content file; `file` names it in messages. Throws `ContentException`, also for a key that is
/// given twice and for an alias inside its own anchor.
DataNode ParseYaml(std::string_view text, std::string file);

/// Gives the parsed data of the template that `name` holds the path of, or fails on `name`.
using TemplateLookup = std::function<DataNode(const DataNode& name)>;

/// Replaces the name in each `template:` of a template's or a scene's data with that template's own data,
/// all the way down, so that the result stands alone.
void FillInTemplates(DataNode& data, const TemplateLookup& lookup);
