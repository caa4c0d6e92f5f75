#pragma once

#include "home/tutorials/steps/CommandScriptStep.h"
#include "host/core/TypeBuilder.h"
#include "shell/views/ViewManager.h"

/// Waits for a view of one class: one that is open already, hidden or not, is taken at once, so that a view
/// that opened before the step cannot be missed. Taking it finishes the step, unless a kind does more.
template <class TView>
class WaitForViewScriptStep : public CommandScriptStep {
public:
    static void Describe(TypeBuilder<WaitForViewScriptStep>& type) {
        type.template Base<CommandScriptStep>();
    }

    void AssignServices(IServiceLocator& serviceLocator) override {
        CommandScriptStep::AssignServices(serviceLocator);
        viewManager_ = serviceLocator.GetService<ViewManager>();
    }

    void StartScriptStep() override {
        CommandScriptStep::StartScriptStep();
        if (!isRunning()) return;
        if (const Ref<TView> open = viewManager_->FindView<TView>(false)) {
            Take(open);
            return;
        }
        viewManager_->ViewShown.Subscribe(this, [this](View& shown) {
            if (const Ref<TView> match = Ref<View>(&shown).As<TView>()) Take(match);
        });
    }

    /// The view that was taken.
    const Ref<TView>& view() const { return view_; }

protected:
    virtual void OnViewShown() { this->Finish(); }

    void CleanUp() override {
        if (viewManager_) viewManager_->ViewShown.Unsubscribe(this);
    }

    ViewManager& viewManager() const { return *viewManager_; }

private:
    void Take(const Ref<TView>& view) {
        viewManager_->ViewShown.Unsubscribe(this);
        view_ = view;
        OnViewShown();
    }

    Ref<ViewManager> viewManager_;
    Ref<TView> view_;
};
