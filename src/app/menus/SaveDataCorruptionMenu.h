#pragma once

#include <string>

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/scene/Component.h"

class MainController;

/// Where start-up ends when the player's record can be neither used nor replaced.
class SaveDataCorruptionMenu final : public Component, public IServiceConsumer {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Error/SaveDataCorruptionMenu";

    static void Describe(TypeBuilder<SaveDataCorruptionMenu>& type);

    /// Also reports the error to analytics.
    static void Create(IAssetManager& assetManager, const std::string& errorText,
                       IServiceLocator& serviceLocator);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnContactSupportButtonClicked();

private:
    Ref<MainController> mainController_;
    Ref<IDescriptionDatabase> descriptionDatabase_;
};
