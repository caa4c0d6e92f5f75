#pragma once

#include "player/items/ItemDescription.h"
#include "player/validation/ValidationCommand.h"

class StackableComponent;
struct StackableComponentDescription;
struct StackableComponentNode;

/// Changes the stack of one item. Fails unless both records have it.
class StackValidationCommand : public ValidationCommand {
protected:
    void Run(const ItemDescription& itemDescription, const Callback& success, const Callback& fail);

    const ItemDescription& itemDescription() const { return *itemDescription_; }
    const StackableComponentDescription& stackableDescription() const;

    // Null where that record has no such stack.
    StackableComponent* liveStack() const;
    StackableComponentNode* savedStack() const;

    /// Fills an empty stack to its maximum, for a price.
    bool TryRefillLive(const CostsDescription& costs);
    void RefillSaved(const CostsDescription& costs);

    void AddToSaved(std::int64_t change);

private:
    bool TryChangeModel() final;
    virtual bool TryChangeStack(StackableComponent& stack) = 0;

    Ref<const ItemDescription> itemDescription_;
};

/// Spends one.
class UseResourceItemValidationCommand final : public StackValidationCommand {
public:
    void Run(const ResourceItemDescription& itemDescription, const Callback& success = {},
             const Callback& fail = {}) {
        StackValidationCommand::Run(itemDescription, success, fail);
    }

private:
    bool TryChangeStack(StackableComponent& stack) override;
    void OfflineValidation() override { AddToSaved(-1); }
};

/// Buys a full stack, once the last one is gone.
class RefillResourceItemValidationCommand final : public StackValidationCommand {
public:
    void Run(const ResourceItemDescription& itemDescription, const Callback& success = {},
             const Callback& fail = {}) {
        StackValidationCommand::Run(itemDescription, success, fail);
    }

private:
    const CostsDescription& refillCosts() const;

    bool TryChangeStack(StackableComponent&) override { return TryRefillLive(refillCosts()); }
    void OfflineValidation() override { RefillSaved(refillCosts()); }
};

/// Gives `count` for nothing.
class AddResourceItemValidationCommand final : public ValidationCommand {
public:
    /// The registered instance keeps this at 1; make one of your own to give more.
    int count = 1;

    /// With `forceFlush` it is saved even while a batch is open.
    void Run(const ResourceItemDescription& itemDescription, const Callback& success = {},
             const Callback& fail = {}, bool forceFlush = false);

private:
    bool TryChangeModel() override;
    void OfflineValidation() override;

    Ref<const ResourceItemDescription> itemDescription_;
};
