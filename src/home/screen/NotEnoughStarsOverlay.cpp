/*
 * Registers the continue button's operation, which leads to the next level through the base's
 * `OfferNextLevel`.
 */
#include "home/screen/NotEnoughStarsOverlay.h"

#include "host/core/TypeBuilder.h"

void NotEnoughStarsOverlay::Describe(TypeBuilder<NotEnoughStarsOverlay>& type) {
    type.Base<PlayOfferingView>().Operation("OnContinueButtonClicked",
                                            &NotEnoughStarsOverlay::OnContinueButtonClicked);
}
