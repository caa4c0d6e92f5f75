#pragma once

#include <functional>
#include <vector>

#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class Template;

/// Makes views from their templates, and keeps one current screen and one current overlay. An overlay that is
/// shown over another hides it, and `Back` unwinds that chain a step at a time.
class ViewManager final : public Tracked, public IServiceConsumer {
public:
    template <class T>
    using SetUp = std::type_identity_t<std::function<void(T&)>>;

    Ref<View> currentScreen;
    Ref<View> currentOverlay;

    /// In the order they were made, hidden ones included.
    std::vector<Ref<View>> allViews;

    Ref<SceneController> sceneController;

    Event<View&> ViewShown;

    void AssignServices(IServiceLocator& serviceLocator) override { serviceLocator_ = &serviceLocator; }

    /// `setUp` runs once the view has its services, and before any of its steps.
    template <class T = View>
    Ref<T> Show(const AssetReference<Template>& viewTemplate, const SetUp<T>& setUp = {}) {
        const Ref<View> created = Create(viewTemplate);
        const Ref<T> view = created.template As<T>();
        if (setUp) setUp(*view);
        ShowByType(*created);
        return view;
    }

    // Each does nothing for a view of another type.
    void ShowFixedView(View& view);
    void ShowScreen(View& view);
    void ShowOverlay(View& view);

    void Back(View& view);

    template <class T>
    Ref<T> FindView(bool requireActive) const {
        for (const Ref<View>& view : allViews) {
            const Ref<T> match = view.template As<T>();
            if (match && (!requireActive || view->isActiveAndEnabled())) return match;
        }
        return {};
    }

    Ref<View> FindView(const TypeInfo& type, bool requireActive) const;

    /// An active view of the same class as the template's.
    Ref<View> FindView(const AssetReference<Template>& viewTemplate) const;
    bool IsViewActive(const AssetReference<Template>& viewTemplate) const {
        return bool(FindView(viewTemplate));
    }

private:
    Ref<View> Create(const AssetReference<Template>& viewTemplate);
    void ShowByType(View& view);
    void OnOverlayHidden(View& view);
    void OnViewDestroyed(Corvantine::UI::MenuBase& view);

    Ref<IServiceLocator> serviceLocator_;

    /// Waits for the current overlay to finish hiding.
    Ref<View> nextOverlay_;
};
