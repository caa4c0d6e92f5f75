/*
 * Walks raw JSON from a quotation mark, forwards by counting nesting or backwards by string, and
 * leaves escapes to the `StringUtils` searches.
 */
#include "foundation/helpers/JsonUtils.h"

#include "foundation/helpers/StringUtils.h"
#include "host/core/Exceptions.h"

namespace JsonUtils {
namespace {

void RequireQuotationMark(std::string_view json, int index) {
    if (index < 0 || index >= std::ssize(json) || json[index] != '"')
        throw Exception("The start index must point at the field's opening quotation mark.");
}

} // namespace

int GetFieldEndIndex(std::string_view json, int fieldStartIndex) {
    RequireQuotationMark(json, fieldStartIndex);
    int brackets = 0;
    int braces = 0;
    // The name is skipped like any other string, so a colon or a bracket in it does no harm.
    for (int i = fieldStartIndex; i < std::ssize(json); ++i) {
        const char c = json[i];
        if (c == '"') i = StringUtils::FindNextUnescapedCharacterIndex(json, '"', i + 1);
        // Must come before the loop's increment, which would turn -1 into 0 and start the scan
        // again.
        if (i < 0) return -1;
        brackets += (c == '[') - (c == ']');
        braces += (c == '{') - (c == '}');
        // In "a":[1,{}] the inner brace closes while a bracket is still open, so the scan goes on
        // to the last bracket and gives 10.
        if ((c == ']' || c == '}') && brackets == 0 && braces == 0) return i + 1;
    }
    return static_cast<int>(json.size());
}

int GetPreviousFieldNameIndex(std::string_view json, int fromIndex) {
    RequireQuotationMark(json, fromIndex);
    // Going back, the closing mark is met first. If there is none, the second search starts below
    // 0 and gives -1 too.
    const int closing = StringUtils::FindPreviousUnescapedCharacterIndex(json, '"', fromIndex - 1);
    return StringUtils::FindPreviousUnescapedCharacterIndex(json, '"', closing - 1);
}

} // namespace JsonUtils
