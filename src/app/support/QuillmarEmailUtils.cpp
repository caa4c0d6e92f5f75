/*
 * Builds a support email from the caller's subject and body, adds facts about the player, the app
 * and the device, and opens the composer with it. Both text builders accept a null user and fall
 * back on the last user id in Prefs, so a letter can be written before there is a live user.
 */
#include "app/support/QuillmarEmailUtils.h"

#include <fmt/format.h>

#include "app/MainController.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/localization/ILocalization.h"
#include "host/Application.h"
#include "host/platform/Device.h"
#include "host/platform/Platform.h"
#include "host/platform/SystemLanguage.h"
#include "player/items/LocalUser.h"
#include "shell/settings/AppConfigurationDescription.h"
#include "shell/settings/Prefs.h"
#include "shell/support/EmailUtils.h"

namespace QuillmarEmailUtils {

void OpenEmailComposerForSupport(const std::string& subject, const std::string& body,
                                 const MainController& mainController,
                                 IDescriptionDatabase& descriptionDatabase) {
    // Null when the database has no such description; the composer then opens with an empty
    // address.
    const Ref<AppConfigurationDescription> configuration =
        descriptionDatabase.FindDescription<AppConfigurationDescription>();
    const LocalUser* const user = mainController.localUser().get();
    EmailUtils::OpenEmailComposer(configuration ? configuration->supportEmailAddress : "",
                                  CreateEmailSupportSubjectText(subject, user),
                                  CreateEmailSupportFooterText(body, user));
}

std::string CreateEmailSupportSubjectText(const std::string& subject, const LocalUser* localUser) {
    // The fallback to Prefs depends on the user being null, not on the id: a live user without an
    // id gives an empty reference.
    const std::string reference =
        localUser ? localUser->userId.value_or("") : Prefs::GetLastUserId().value_or("");
    const Ref<ILocalization> localization = Localization::instance();
    // With the subject "Help", user id "42" and language "en", the text after the product name is
    // " - Help (Ref:42) (en)". Without a localization the last brackets are empty.
    return fmt::format("{} - {} (Ref:{}) ({})", Application::Get().productName, subject, reference,
                       localization ? localization->languageCode() : "");
}

std::string CreateEmailSupportFooterText(const std::string& text, const LocalUser* localUser) {
    const DeviceFacts& device = Platform::Get().device->facts();
    std::string footer = text + "\n\n====================\nSupporting information:\n";
    footer += localUser ? "Name: " + localUser->GetName() + "\n"
                        : "UserID: " + Prefs::GetLastUserId().value_or("") + "\n";
    // This is the system's language, whereas the subject carries the localization's language code,
    // so the two can differ in one letter.
    footer +=
        fmt::format("Device: {}\nOS Software: {}\nGame Version: {}\nLanguage: {}", device.model,
                    device.operatingSystem, Application::Get().version, EnumName(CurrentSystemLanguage()));
    return footer;
}

} // namespace QuillmarEmailUtils
