/*
 * One press handler both opens and closes a view of type T, by asking the view manager whether one
 * is open. No state is kept between presses, so a view closed by other means is simply shown again
 * by the next press. A concrete entry only names its view type.
 */
#pragma once

#include "debug/entries/DebugEntry.h"
#include "host/core/AssetReference.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/Template.h"
#include "shell/views/ViewManager.h"

class FramerateStatsView;

/// Opens a view of class T from its template, or closes it when one is open.
template <class T>
class ToggleViewDebugEntry : public DebugEntry {
public:
    static void Describe(TypeBuilder<ToggleViewDebugEntry>& type) {
        type.Field("viewPrefabAssetReference", &ToggleViewDebugEntry::viewPrefabAssetReference_)
            .Operation("OnPress", &ToggleViewDebugEntry::OnPress);
    }

    void OnPress() {
        // The referenced template must carry a T; otherwise the next press would not find the view
        // and would show another.
        if (const Ref<T> open = viewManager_->FindView<T>(true)) {
            open->Close();
        } else {
            viewManager_->Show(viewPrefabAssetReference_);
        }
    }

private:
    AssetReference<Template> viewPrefabAssetReference_;
};

class ToggleFramerateStatsViewDebugEntry final : public ToggleViewDebugEntry<FramerateStatsView> {};
