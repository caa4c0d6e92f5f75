#pragma once

#include "home/screen/PlayOfferingView.h"

/// Tells the player who cannot pay for a task where stars come from.
class NotEnoughStarsOverlay final : public PlayOfferingView {
public:
    static void Describe(TypeBuilder<NotEnoughStarsOverlay>& type);

    void OnContinueButtonClicked() { OfferNextLevel(); }
};
