/*
 * Reports each non-empty name under its category, then returns the text; an empty one goes
 * unreported.
 */
#include "foundation/descriptions/CheckedName.h"

#include "host/core/ReadContext.h"

std::string ReadCheckedName(std::string_view category, const DataNode& data, ReadContext& context) {
    if (!data.AsText().empty()) context.assets().Mention(category, data);
    return data.text;
}
