/*
 * Shows the menu for a corrupted save and opens a support email from its button. Create builds the
 * menu from its prefab, provides the object with services and sends the error to analytics. The
 * button handler dereferences what AssignServices stored, so services have to be assigned before
 * it runs.
 */
#include "app/menus/SaveDataCorruptionMenu.h"

#include "app/MainController.h"
#include "app/support/QuillmarEmailUtils.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/localization/ILocalization.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/core/TypeBuilder.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/AnalyticsUtils.h"
#include "shell/menus/FixedMenu.h"

void SaveDataCorruptionMenu::Describe(TypeBuilder<SaveDataCorruptionMenu>& type) {
    type.Operation("OnContactSupportButtonClicked", &SaveDataCorruptionMenu::OnContactSupportButtonClicked);
}

// The locator must already hold an AnalyticsSuite, since the result is dereferenced. The menu is
// created first, so it exists by the time the error is sent.
void SaveDataCorruptionMenu::Create(IAssetManager& assetManager, const std::string& errorText,
                                    IServiceLocator& serviceLocator) {
    ServiceLocatorExtensions::ProvideServices(serviceLocator,
                                              FixedMenu::Create(assetManager, PREFAB_NAME)->object());
    AnalyticsUtils::SendErrorAnalyticsEvent(*serviceLocator.GetService<AnalyticsSuite>(), errorText);
}

void SaveDataCorruptionMenu::AssignServices(IServiceLocator& serviceLocator) {
    mainController_ = serviceLocator.GetService<MainController>();
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

// The subject is fixed English text, while the body is looked up in the language tables by its
// key.
void SaveDataCorruptionMenu::OnContactSupportButtonClicked() {
    QuillmarEmailUtils::OpenEmailComposerForSupport("Issue (Save Data Corrupted)",
                                                    Localization::instance()->Get("ZTBEmailSaveCorrupted"),
                                                    *mainController_, *descriptionDatabase_);
}
