#pragma once

#include "shell/views/View.h"

class DecorationAreaItemDescription;
class DecorationAreaView;
class IAccountManager;

/// Covers the screen while an area's picture is built, hands the picture to its opener, and closes.
class AreaLoadingView final : public View {
public:
    static void Describe(TypeBuilder<AreaLoadingView>& type);

    // The opener sees to both in the set-up step: an area can be ready before `Show` returns.
    Ref<const DecorationAreaItemDescription> areaItemDescription;
    Event<AreaLoadingView&> Complete;

    /// After `Complete` it is the opener's to destroy.
    const Ref<DecorationAreaView>& areaView() const { return areaView_; }

    void AssignServices(IServiceLocator& serviceLocator) override;
    void CancelLoading();

private:
    void OnShow() override;
    void OnAreaReady();

    Ref<IAccountManager> accountManager_;
    Ref<DecorationAreaView> areaView_;
};
