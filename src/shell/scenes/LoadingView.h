#pragma once

#include <string>

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class IGameActionQueue;
class Template;

/// Showing it loads a scene. It covers the screen until that scene's controller closes it.
class LoadingView final : public View {
public:
    static void Describe(TypeBuilder<LoadingView>& type);

    /// Shows the view from that template, on its way to that scene.
    static Ref<LoadingView> ShowFor(ViewManager& viewManager, const AssetReference<Template>& viewTemplate,
                                    std::string_view scenePath);

    std::string scenePath;

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<IGameActionQueue> gameActionQueue_;
};
