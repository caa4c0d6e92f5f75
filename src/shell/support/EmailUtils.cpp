#include "shell/support/EmailUtils.h"

#include "host/core/Log.h"
#include "host/platform/Links.h"

namespace EmailUtils {

void OpenEmailComposer(const std::string& subject, const std::string& body) {
    OpenEmailComposer("", subject, body, {});
}

void OpenEmailComposer(const std::string& subject, const std::string& body,
                       const std::filesystem::path& attachment) {
    OpenEmailComposer("", subject, body, attachment);
}

void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body) {
    OpenEmailComposer(toAddress, subject, body, {});
}

void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body,
                       const std::filesystem::path& attachment) {
    const Task<bool> composing =
        ComposeMail({.recipient = toAddress, .subject = subject, .body = body, .attachment = attachment});
    composing.Then(Lifetime::Endless(), [](const Task<bool>& composed) {
        if (!composed.failure() && composed.TakeResult()) return;
        Log::Warning("[EmailUtils.OpenEmailComposer] There is no mail program to write the letter with.");
    });
}

std::string EscapeUrl(std::string_view text) {
    return PercentEncode(text);
}

} // namespace EmailUtils
