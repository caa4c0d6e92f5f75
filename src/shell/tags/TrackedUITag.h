#pragma once

#include "foundation/Names.h"
#include "foundation/menus/UITag.h"
#include "foundation/services/IServiceLocator.h"

class UITagManager;

/// A tag that the `UITagManager` knows from when it gets its services: `TrackedUITag: {tags: [PlayButton]}`.
class TrackedUITag final : public Corvantine::UI::UITag, public IServiceConsumer {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnDestroy() override;

    Ref<UITagManager> tagManager_;
};
