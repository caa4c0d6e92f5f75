/*
 * Turns the server's error word into an enum value, trying an exact member name first and a
 * decimal number second.
 */
#include "services/web/WebServiceError.h"

#include <charconv>
#include <cstdint>

WebServiceError ParseWebServiceError(std::string_view word) {
    if (const auto named = EnumFromName<WebServiceError>(word)) return *named;
    // `std::from_chars` takes a minus but no plus, so "+5" would otherwise fail.
    if (word.starts_with('+')) word.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (word.empty() || failure != std::errc() || end != word.data() + word.size())
        return WebServiceError::Unknown;
    return static_cast<WebServiceError>(number);
}
