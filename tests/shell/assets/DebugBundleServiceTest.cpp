#include "host/core/FrameTime.h"
#include "host/scene/Component.h"
#include "shell/RegisterTypes.h"
#include "shell/assets/DebugAssetBundleAssetService.h"
#include "shell/delivery/AssetPackBundleSyncProvider.h"
#include "support/Eventually.h"
#include "support/PackedContentTest.h"
#include "support/ScopedVariable.h"

using namespace Corvantine::AssetManagement;

namespace {

/// Runs the update as the launcher does, on a component of its own.
class Runner final : public Component {
public:
    void Run(Routine routine) { StartRoutine(std::move(routine)); }
};

/// The game with its bundles beside it, and no content server: the download has nothing to fetch.
class DebugBundleServiceTest : public PackedContentTest {
protected:
    DebugBundleServiceTest() : PackedContentTest(RegisterShellTypes) {
        Ship({{"Greeting.txt", "Ahoy"}});
        assets().SetProvider(std::make_unique<Corvantine::AssetDelivery::AssetPackBundleSyncProvider>());
        BalanceVersionDescription description;
        description.balanceVersion = 3;
        service = std::make_unique<DebugAssetBundleAssetService>(description);
    }

    /// Runs the update until the bundles are loaded, and gives the download of the bundles.
    std::shared_ptr<IAssetDownloadRequest> Update() {
        std::shared_ptr<IAssetDownloadRequest> download;
        service->DownloadingEvent.Subscribe(Lifetime::Endless(), [&](const auto& request) {
            if (request->name() != DownloadOperationName::DownloadDependencies) return;
            download = request;
            reportedAt = FrameTime::Get().unscaledTime();
        });
        Spawn("{}")->AddComponent<Runner>()->Run(service->TryUpdateAssetBundles());
        EXPECT_TRUE(Eventually([&] { return RunFrames(), service->isAssetBundlesLoaded(); }));
        service->DownloadingEvent.Unsubscribe(Lifetime::Endless());
        return download;
    }

    double reportedAt = 0;
    ScopedVariable noServer{"GLIMMERWHARFS_CONTENT_URL", nullptr};
    std::unique_ptr<DebugAssetBundleAssetService> service;
};

TEST_F(DebugBundleServiceTest, AFakeDownloadClaims150MBAndLastsFiveWholeSeconds) {
    DebugAssetBundleAssetService::SetFakeDownload(true);
    const std::shared_ptr<IAssetDownloadRequest> download = Update();
    ASSERT_TRUE(download);
    EXPECT_EQ(download->size(), 150'000'000);

    // Measured from the moment the update reported it, in whole seconds, however far the real one is.
    const auto runUntil = [&](double seconds) {
        RunFor(reportedAt + seconds - FrameTime::Get().unscaledTime());
    };
    struct Moment {
        double seconds;
        float percentComplete;
        bool isDone;
    };
    for (const Moment& m : {Moment{0.9, 0, false}, Moment{2.1, 0.4f, false}, Moment{4.9, 0.8f, false},
                            Moment{5.1, 1, true}, Moment{9, 1, true}}) {
        runUntil(m.seconds);
        EXPECT_FLOAT_EQ(download->percentComplete(), m.percentComplete) << m.seconds << " s";
        EXPECT_EQ(download->isDone(), m.isDone) << m.seconds << " s";
    }
    EXPECT_EQ(download->status(), AssetStatus::Succeeded);
}

TEST_F(DebugBundleServiceTest, WithoutTheFlagTheDownloadIsTheRealOne) {
    ASSERT_FALSE(DebugAssetBundleAssetService::fakeDownload()) << "Every host starts without it";
    const std::shared_ptr<IAssetDownloadRequest> download = Update();
    ASSERT_TRUE(download);
    EXPECT_EQ(download->size(), 0) << "Everything is on the disk already";
    EXPECT_TRUE(download->isDone());
}

} // namespace
