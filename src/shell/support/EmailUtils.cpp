#include "shell/support/EmailUtils.h"

#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "host/platform/Links.h"
#include "shell/support/ImageAttachmentUtils.h"

namespace EmailUtils {

void OpenEmailComposer(const std::string& subject, const std::string& body) {
    OpenEmailComposer("", subject, body, nullptr);
}

void OpenEmailComposer(const std::string& subject, const std::string& body, const Bitmap& image) {
    OpenEmailComposer("", subject, body, &image);
}

void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body) {
    OpenEmailComposer(toAddress, subject, body, nullptr);
}

void OpenEmailComposer(const std::string& toAddress, const std::string& subject, const std::string& body,
                       const Bitmap* image) {
    MailDraft draft{.recipient = toAddress, .subject = subject, .body = body};
    if (image) {
        // A letter without its picture still helps; one that is never written does not.
        try {
            draft.attachment = ImageAttachmentUtils::CreateTempImage(*image);
        } catch (const IOException& failure) {
            Log::Warning("[EmailUtils.OpenEmailComposer] The picture stays behind: {}", failure.what());
        }
    }
    const Task<bool> composing = ComposeMail(draft);
    composing.Then(Lifetime::Endless(), [attachment = draft.attachment](const Task<bool>& composed) {
        // A mail program that was started reads the picture whenever it likes, so it stays until the next
        // letter's replaces it; one that never started leaves it to nobody.
        if (!composed.failure() && composed.TakeResult()) return;
        Log::Warning("[EmailUtils.OpenEmailComposer] There is no mail program to write the letter with.");
        try {
            ImageAttachmentUtils::DestroyAttachment(attachment);
        } catch (const IOException& failure) {
            Log::Warning("[EmailUtils.OpenEmailComposer] The unsent picture stays in the cache: {}",
                         failure.what());
        }
    });
}

std::string EscapeUrl(std::string_view text) {
    return PercentEncode(text);
}

} // namespace EmailUtils
