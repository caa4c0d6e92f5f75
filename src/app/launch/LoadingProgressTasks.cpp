/*
 * Two loading tasks that read their progress from a manager when asked and end on an event. The
 * bundle task uses the asset manager for both, while the user task reads the user manager and ends
 * on the main controller's event.
 */
#include "app/launch/LoadingProgressTasks.h"

#include "app/MainController.h"
#include "foundation/assets/IAssetManager.h"
#include "player/user/IUserManager.h"

AssetBundlesLoadingProgressTask::AssetBundlesLoadingProgressTask(Ref<IAssetManager> assetManager,
                                                                 float totalProgress, float minProgressRate)
    : LoadingProgressTask(totalProgress, minProgressRate), assetManager_(assetManager) {
    assetManager->LoadCompletedEvent.Subscribe(this, [this](bool) { OnCompleted(); });
}

float AssetBundlesLoadingProgressTask::GetProgress() const {
    return assetManager_->downloadProgress();
}

// The user manager is looked up once, here, so it must already be in the controller's locator.
// StartWhenReady builds this task only after StartApp has finished.
MainControllerLoadingProgressTask::MainControllerLoadingProgressTask(MainController& mainController,
                                                                     float totalProgress,
                                                                     float minProgressRate)
    : LoadingProgressTask(totalProgress, minProgressRate),
      userManager_(mainController.serviceLocator().GetService<IUserManager>()) {
    mainController.UserReadyEvent.Subscribe(this, [this](LocalUser&) { OnCompleted(); });
}

float MainControllerLoadingProgressTask::GetProgress() const {
    return userManager_->GetProgress();
}
