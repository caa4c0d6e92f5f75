#pragma once

#include <string_view>

/// Scanners that find their way in JSON text without parsing it. Indexes count bytes. Each throws
/// `Exception` unless its index points at the quotation mark that opens a field's name.
namespace JsonUtils {

/// Just after the bracket or brace that closes the field's array or object; the text's length when none
/// does, and -1 when a string never ends.
int GetFieldEndIndex(std::string_view json, int fieldStartIndex);

/// Where the string before that one opens; -1 when there is none.
int GetPreviousFieldNameIndex(std::string_view json, int fromIndex);

} // namespace JsonUtils
