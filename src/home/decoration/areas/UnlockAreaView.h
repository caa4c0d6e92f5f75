/*
 * Declares a view that is given one area description through SetNextArea and keeps it beside the
 * decoration controller. The button handler takes no argument, so the area it acts on has to come
 * from that stored state.
 */
#pragma once

#include "shell/views/View.h"

class DecorationAreaController;
class DecorationAreaItemDescription;
class LocalizeTextBase;

/// Offers the next area, once the one before it is complete.
class UnlockAreaView final : public View {
public:
    static void Describe(TypeBuilder<UnlockAreaView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;
    void SetNextArea(const DecorationAreaItemDescription& area);
    void OnUnlockButtonPressed();

private:
    Ref<SceneObject> areaIconContainer_;
    Ref<LocalizeTextBase> areaNameLabel_;

    Ref<DecorationAreaController> controller_;
    Ref<const DecorationAreaItemDescription> area_;
};
