#pragma once

#include "foundation/Names.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/AssetReference.h"
#include "host/scene/Component.h"
#include "host/ui/pointer/PointerHandlers.h"

class Template;
class ViewManager;

/// What would open the debug menu. The game is closed to it: the button takes itself away as it is created,
/// before anything is drawn.
class DebugButton final : public Component, public IServiceConsumer, public IClickHandler {
public:
    static void Describe(TypeBuilder<DebugButton>& type);

    DebugButton();
    ~DebugButton() override;

    void AssignServices(IServiceLocator& serviceLocator) override;

    /// Shows the menu, where a debug service is registered for its entries.
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    AssetReference<Template> debugMenuAssetReference_;
    Ref<IServiceLocator> serviceLocator_;
    Ref<ViewManager> viewManager_;
};
