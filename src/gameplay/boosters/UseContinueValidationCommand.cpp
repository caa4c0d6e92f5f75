/*
 * Charges the player for a continue. `Run` notes which continue is meant, and the two overrides
 * read its costs from there.
 */
#include "gameplay/boosters/UseContinueValidationCommand.h"

#include "gameplay/boosters/ContinueDescription.h"
#include "player/record/LocalUserNodeExtensions.h"

void UseContinueValidationCommand::Run(const ContinueDescription& continueDescription,
                                       const Callback& success, const Callback& fail) {
    // Set before the base runs, because both overrides dereference it.
    continueDescription_ = &continueDescription;
    ValidationCommand::Run(success, fail);
}

bool UseContinueValidationCommand::TryChangeModel() {
    return continueDescription_->costs.TryDeduct(localUser()).has_value();
}

void UseContinueValidationCommand::OfflineValidation() {
    LocalUserNodeExtensions::DeductCosts(localUserNode(), continueDescription_->costs);
}
