#include "shell/support/EmailUtils.h"

#include "host/core/Log.h"
#include "host/graphics/Png.h"
#include "host/platform/Files.h"
#include "host/platform/Links.h"
#include "host/platform/Platform.h"

namespace EmailUtils {
namespace {

constexpr std::string_view AttachmentFile = "attachment.png";

std::filesystem::path WriteAttachment(const Bitmap& image) {
    Files& files = *Platform::Get().files;
    const std::filesystem::path path = files.cacheFolder() / AttachmentFile;
    files.Write(path, Png::Encode(image, Png::Alpha::Drop));
    return path;
}

} // namespace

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
            draft.attachment = WriteAttachment(*image);
        } catch (const IOException& failure) {
            Log::Warning("[EmailUtils.OpenEmailComposer] The picture stays behind: {}", failure.what());
        }
    }
    const Task<bool> composing = ComposeMail(draft);
    composing.Then(Lifetime::Endless(), [](const Task<bool>& composed) {
        if (!composed.failure() && composed.TakeResult()) return;
        Log::Warning("[EmailUtils.OpenEmailComposer] There is no mail program to write the letter with.");
    });
}

std::string EscapeUrl(std::string_view text) {
    return PercentEncode(text);
}

} // namespace EmailUtils
