#include "shell/scenes/LoadSceneGameAction.h"

#include "foundation/assets/IAssetManager.h"
#include "host/core/Log.h"
#include "host/scene/World.h"
#include "shell/scenes/SceneController.h"

void LoadSceneGameAction::Start(IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    World::Get().SceneLoaded.Subscribe(this, &LoadSceneGameAction::OnSceneLoaded);
    const std::shared_ptr<IAssetRequest> request =
        serviceLocator.GetService<Corvantine::AssetManagement::IAssetManager>()->LoadSceneAsync(sceneName_);
    request->Completed.Subscribe(this, [this](IAssetRequest& loaded) {
        if (loaded.asset()) return;
        // Nothing else would ever end the action, and the queue would stand still behind it.
        Log::Error("[LoadSceneGameAction] The scene \"{}\" could not be loaded.", sceneName_);
        World::Get().SceneLoaded.Unsubscribe(this);
        EndEvent.Raise(*this);
    });
    StartEvent.Raise(request);
}

void LoadSceneGameAction::OnSceneLoaded(Scene& scene) {
    if (scene.name() != sceneName_) return;

    // The action ends whatever a consumer throws, or no other could ever run.
    Log::Guarded(sceneName_, [&] { scene.Find<SceneController>()->AssignServices(*serviceLocator_); });
    World::Get().SceneLoaded.Unsubscribe(this);
    EndEvent.Raise(*this);
}
