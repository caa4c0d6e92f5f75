/*
 * Builds an area's view behind a loading screen. OnShow creates it and waits for its Ready event,
 * on which the opener is told through Complete and this view closes. CancelLoading ends the load
 * early and destroys the area.
 */
#include "home/decoration/areas/AreaLoadingView.h"

#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/core/TypeBuilder.h"
#include "player/account/IAccountManager.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/views/DecorationAreaView.h"

void AreaLoadingView::Describe(TypeBuilder<AreaLoadingView>& type) {
    type.Base<View>();
}

void AreaLoadingView::AssignServices(IServiceLocator& serviceLocator) {
    View::AssignServices(serviceLocator);
    accountManager_ = serviceLocator.GetService<IAccountManager>();
}

void AreaLoadingView::CancelLoading() {
    if (areaView_) {
        // Unsubscribed first, so that a dropped area can't still raise Complete.
        areaView_->Ready.Unsubscribe(this);
        areaView_->object().Destroy();
    }
    Close();
}

void AreaLoadingView::OnShow() {
    View::OnShow();
    // A menu is shown again when the one after it goes.
    if (areaView_ || IsClosing()) return;

    auto area = accountManager_->localUser()->FindItem<DecorationAreaItem>(areaItemDescription->Id());
    // A locked area is shown from an item that nobody holds: holding it is what unlocking means.
    if (!area) area = std::make_shared<DecorationAreaItem>(*areaItemDescription);

    areaView_ = ServiceLocatorExtensions::Instantiate<DecorationAreaView>(serviceLocator(),
                                                                          areaItemDescription->areaPrefab);
    // This has to precede SetArea: an area that is ready at once would otherwise go unheard, and
    // the loading view would stay open.
    areaView_->Ready.Subscribe(this, &AreaLoadingView::OnAreaReady);
    areaView_->SetArea(std::move(area));
}

void AreaLoadingView::OnAreaReady() {
    areaView_->Ready.Unsubscribe(this);
    Complete.Raise(*this);
    Close();
}
