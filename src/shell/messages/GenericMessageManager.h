#pragma once

#include <functional>
#include <string>

#include "host/core/AssetReference.h"
#include "host/core/Ref.h"

class GenericMessageView;
class Template;
class ViewManager;

/// Shows a short message for a moment. A second one takes the place of the first.
class GenericMessageManager final : public Tracked {
public:
    GenericMessageManager(Ref<ViewManager> viewManager, AssetReference<Template> prefab)
        : viewManager_(viewManager), prefab_(std::move(prefab)) {}

    void ShowMessage(const std::string& messageId, std::function<void()> completedCallback = {});
    void RemoveActiveMessage();

private:
    Ref<ViewManager> viewManager_;
    AssetReference<Template> prefab_;
    Ref<GenericMessageView> activeView_;
};
