#pragma once

#include <string>

#include "host/core/Event.h"
#include "host/scene/Component.h"

namespace Corvantine::AssetManagement {
class IAssetManager;
}

/// A menu outside the view manager, which stays above everything and across scene loads until it closes
/// itself.
class FixedMenu final : public Component {
public:
    static void Describe(TypeBuilder<FixedMenu>& type);

    static Ref<FixedMenu> Create(Corvantine::AssetManagement::IAssetManager& assetManager,
                                 const std::string& templateName);

    float planeDistance = 10;
    int sortingOrder = 200;

    Event<> DestroyEvent;

    /// Shows the menu through the first UI camera. With none, its canvas stays as the template has it.
    void Show();

    void OnBackClick();

private:
    void OnDestroy() override { DestroyEvent.Raise(); }
};
