#pragma once

#include "home/decoration/areas/AreaSlot.h"
#include "shell/views/View.h"

/// Shows any area of the map as it stands, in front of the home screen.
class PreviewDecorationAreaView final : public View {
public:
    static void Describe(TypeBuilder<PreviewDecorationAreaView>& type);

    Ref<const DecorationAreaItemDescription> areaDescription;

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetReference<Template> areaLoadingViewAssetReference_;

    AreaSlot area_;
};
