#pragma once

#include <string>

#include "foundation/Names.h"
#include "foundation/runtime/LoadingProgress.h"

class IUserManager;
class MainController;

/// How far a routine has got, and with what.
struct YieldProgress {
    float progress = 0;
    std::string info;
};

/// The bundle update, until it reports its end, good or bad.
class AssetBundlesLoadingProgressTask final : public LoadingProgressTask {
public:
    AssetBundlesLoadingProgressTask(Ref<IAssetManager> assetManager, float totalProgress,
                                    float minProgressRate);

    float GetProgress() const override;

private:
    Ref<IAssetManager> assetManager_;
};

/// The making of the live user.
class MainControllerLoadingProgressTask final : public LoadingProgressTask {
public:
    MainControllerLoadingProgressTask(MainController& mainController, float totalProgress,
                                      float minProgressRate);

    float GetProgress() const override;

private:
    Ref<IUserManager> userManager_;
};
