#pragma once

#include <vector>

#include "foundation/Names.h"
#include "foundation/menus/MenuBase.h"
#include "foundation/services/IServiceLocator.h"
#include "host/core/AssetReference.h"

class LoadingView;
class Template;
class ViewManager;

/// The way into a scene. It gets the locator as the scene loads and passes it on; when it starts, it takes
/// the loading view away and shows the scene's first view.
class SceneController : public Component, public IServiceConsumer {
public:
    static void Describe(TypeBuilder<SceneController>& type);

    Event<> StartComplete;

    void AssignServices(IServiceLocator& serviceLocator) override;

    IServiceLocator& serviceLocator() const { return *serviceLocator_; }
    ViewManager& viewManager() const;

protected:
    /// Runs as the scene starts.
    virtual Routine Start();
    virtual void OnStartComplete();
    virtual void HandleStartingViewSetup(Corvantine::UI::MenuBase&) {}

private:
    void OnStart() final { StartRoutine(Start()); }

    /// Those that are not closing already.
    std::vector<Ref<LoadingView>> OpenLoadingViews() const;

    /// Only the consumers on these objects themselves are served, not those below them.
    std::vector<Ref<SceneObject>> serviceConsumers_;
    AssetReference<Template> startingView_;

    Ref<IServiceLocator> serviceLocator_;
    Ref<ViewManager> viewManager_;
};
