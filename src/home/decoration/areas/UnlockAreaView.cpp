/*
 * Presents the next area and passes a press of the button to the area controller. SetNextArea has
 * to be called before that press, since the handler uses the area stored there.
 */
#include "home/decoration/areas/UnlockAreaView.h"

#include "foundation/localization/ui/LocalizeText.h"
#include "home/decoration/DecorationAreaController.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "player/progress/DecorationDescriptions.h"

void UnlockAreaView::Describe(TypeBuilder<UnlockAreaView>& type) {
    type.Base<View>()
        .Field("areaIconContainer", &UnlockAreaView::areaIconContainer_)
        .Field("areaNameLabel", &UnlockAreaView::areaNameLabel_)
        .Operation("OnUnlockButtonPressed", &UnlockAreaView::OnUnlockButtonPressed);
}

void UnlockAreaView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    controller_ = serviceLocator.GetService<DecorationAreaController>();
}

void UnlockAreaView::SetNextArea(const DecorationAreaItemDescription& area) {
    area_ = &area;
    areaNameLabel_->SetText(area.areaName);
    area.CreateIcon(*areaIconContainer_);
}

void UnlockAreaView::OnUnlockButtonPressed() {
    controller_->UnlockArea(*area_);
    // Closes whether or not the unlock was granted; success is heard through the controller's
    // AreaUnlocked event.
    Close();
}
