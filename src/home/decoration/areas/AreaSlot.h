#pragma once

#include <functional>

#include "host/core/AssetReference.h"
#include "host/core/Ref.h"

class AreaLoadingView;
class DecorationAreaItemDescription;
class DecorationAreaView;
class Template;
class ViewManager;

/// The one area that a view shows behind itself: none, one that is loading, or one that is ready.
class AreaSlot final : public Tracked {
public:
    /// Empty until a load has completed.
    const Ref<DecorationAreaView>& areaView() const { return areaView_; }
    bool isLoading() const { return static_cast<bool>(loadingView_); }

    /// Replaces what the slot holds. `onLoaded` may run before this returns.
    void Load(ViewManager& viewManager, const AssetReference<Template>& loadingViewReference,
              const DecorationAreaItemDescription& area, std::function<void()> onLoaded);

    /// Cancels the load, or destroys the area.
    void Clear();

private:
    Ref<AreaLoadingView> loadingView_;
    Ref<DecorationAreaView> areaView_;
};
