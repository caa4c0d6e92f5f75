#include "host/platform/Links.h"

#include <fmt/format.h>

#include "host/platform/Platform.h"
#include "host/platform/UrlOpener.h"

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string EncodeAddress(std::string_view address) {
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos) return PercentEncode(address);
    return PercentEncode(address.substr(0, at)) + "@" + PercentEncode(address.substr(at + 1));
}

/// RFC 6068 wants every line of the body to end in CR LF.
std::string WithMailLineBreaks(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\n' && !result.ends_with('\r')) result += '\r';
        result += c;
    }
    return result;
}

} // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text)
        encoded +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

Task<bool> ComposeMail(const MailDraft& draft) {
    std::string url =
        fmt::format("mailto:{}?subject={}&body={}", EncodeAddress(draft.recipient),
                    PercentEncode(draft.subject), PercentEncode(WithMailLineBreaks(draft.body)));
    if (!draft.attachment.empty()) url += "&attach=" + PercentEncode(draft.attachment.string());
    return Task<bool>::FromResult(Platform::Get().urlOpener->Open(url));
}

bool OpenStorePage(std::string_view packageName) {
    return Platform::Get().urlOpener->Open("market://details?id=" + PercentEncode(packageName));
}
