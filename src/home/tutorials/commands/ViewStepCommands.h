#pragma once

#include <string>

#include "foundation/services/IServiceLocator.h"
#include "home/tutorials/commands/StepCommand.h"
#include "host/core/AssetReference.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "shell/views/ViewManager.h"

class DecorationTasksView;

/// Goes to another scene behind the loading view, as the game's own buttons do.
class ChangeSceneStepCommand final : public StepCommand {
public:
    static void Describe(TypeBuilder<ChangeSceneStepCommand>& type);

    std::string sceneName;
    AssetReference<Template> loadingViewAssetReference;

    void AssignServices(IServiceLocator& serviceLocator) override;
    void Run() override;

private:
    Ref<ViewManager> viewManager_;
};

/// Shows a view of its own template; a kind may set it up before it runs.
template <class TView>
class ShowViewStepCommand : public StepCommand {
public:
    static void Describe(TypeBuilder<ShowViewStepCommand>& type) {
        type.template Base<StepCommand>().Field("viewPrefabReference",
                                                &ShowViewStepCommand::viewPrefabReference);
    }

    AssetReference<Template> viewPrefabReference;

    void AssignServices(IServiceLocator& serviceLocator) override {
        viewManager_ = serviceLocator.GetService<ViewManager>();
    }

    void Run() override {
        viewManager_->Show<TView>(viewPrefabReference, [this](TView& view) { OnViewSetup(view); });
    }

protected:
    virtual void OnViewSetup(TView&) {}

private:
    Ref<ViewManager> viewManager_;
};

class ShowDecorationTasksViewStepCommand final : public ShowViewStepCommand<DecorationTasksView> {};
