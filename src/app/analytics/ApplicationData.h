#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class AnalyticsSuite;
class LevelController;
class LocalUser;
class MainController;

/// Reports the app going to the background and coming back, and the player's place in the pack. There is one
/// for the whole run: a copy that a restart's loading scene brings destroys itself.
class ApplicationData final : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<ApplicationData>&) {}

    static Ref<ApplicationData> instance();

    /// Takes the suite and the level controller. Each start-up of the main controller calls it again.
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// At every start-up, the first and each restart's: a restart builds every service anew.
    void OnInitialization(MainController& mainController);
    void OnUserReady(LocalUser& user);
    void OnBackgrounded(bool isPaused);

    void SendGameAttributeUpdate();

    /// The next level's name; empty once every level is done, or before the player's record is there.
    std::string CurrentLevelName() const;

    Ref<MainController> mainController_;
    Ref<LevelController> levelController_;
    Ref<AnalyticsSuite> analyticsSuite_;
};
