/*
 * Polls the launcher on each update rather than subscribing to its events, and shows either the
 * progress bar or a failure message.
 */
#include "app/launch/LoadingScreen.h"

#include "app/launch/AppLauncher.h"
#include "foundation/runtime/LoadingProgress.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "shell/widgets/ProgressBar.h"

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Field("progressBar", &LoadingScreen::progressBar_)
        .Field("diskFailureMessage", &LoadingScreen::diskFailureMessage_)
        .Field("otherFailureMessage", &LoadingScreen::otherFailureMessage_);
}

void LoadingScreen::OnUpdate() {
    const Ref<AppLauncher> launcher = AppLauncher::instance();
    // Null until the bundle coroutine has made it, and again during a restart; the bar then keeps
    // its last value.
    if (const LoadingProgress* const progress = launcher->loadingProgress())
        progressBar_->SetProgress(progress->GetProgress());

    const auto failure = launcher->loadFailure();
    progressBar_->object().SetActive(!failure);
    // An empty optional equals neither cause, so both messages are hidden while nothing has
    // failed.
    diskFailureMessage_->SetActive(failure == AppLauncher::LoadFailedCause::IOException);
    otherFailureMessage_->SetActive(failure == AppLauncher::LoadFailedCause::Other);
}
