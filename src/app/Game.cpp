#include "app/Game.h"

#include "app/RegisterTypes.h"
#include "app/launch/AppLauncher.h"
#include "host/assets/AssetLibrary.h"

HostOptions GameHostOptions() {
    return {
        .productName = "Glimmerwharfs", .version = GLIMMERWHARFS_VERSION, .registerTypes = RegisterGameTypes};
}

void StartGame() {
    const AssetHandle<Scene> loading = AssetLibrary::Get().LoadBuiltInScene("ApplicationLoading");
    if (!loading.WaitForCompletion())
        throw Exception("The game's content is missing or damaged; build or install it again.",
                        loading.failure());
    // Between the scene's creation steps and its start steps, as the launcher expects.
    AppLauncher::OnApplicationLoaded();
    loading.Release();
}
