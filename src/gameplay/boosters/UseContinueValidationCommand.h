/*
 * A validation command that remembers one continue from `Run`, so that its overrides know what to
 * charge.
 */
#pragma once

#include "player/validation/ValidationCommand.h"

class ContinueDescription;

/// Pays for a continue.
class UseContinueValidationCommand final : public ValidationCommand {
public:
    void Run(const ContinueDescription& continueDescription, const Callback& success = {},
             const Callback& fail = {});

private:
    bool TryChangeModel() override;
    void OfflineValidation() override;

    // Empty until the first `Run`, and replaced by each later one.
    Ref<const ContinueDescription> continueDescription_;
};
