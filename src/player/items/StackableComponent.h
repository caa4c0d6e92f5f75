#pragma once

#include <cstdint>

#include "host/core/Event.h"
#include "player/items/ItemComponent.h"

/// Makes all of a player's items of one description a single item with a count.
struct StackableComponentDescription final : ItemComponentDescription {
    static void Describe(TypeBuilder<StackableComponentDescription>& type);

    std::unique_ptr<ItemComponent> CreateItemComponent() const override;

    /// The count that a stack takes when it is set to `count`. Both records go through this.
    int Clamp(std::int64_t count) const;
    bool IsAtMaxCount(int count) const { return maxCount > 0 && count >= maxCount; }

    /// 0 or less sets no limit.
    int maxCount = 0;

    /// The item stays in the record at a count of 0.
    bool permanent = false;
};

class StackableComponent final : public ItemComponent {
public:
    explicit StackableComponent(const StackableComponentDescription& description)
        : description_(description), count_(description.permanent ? 0 : 1) {}

    Event<> CountUpdatedEvent;

    const StackableComponentDescription& description() const override { return description_; }

    int count() const { return count_; }
    bool IsEmpty() const { return count_ <= 0; }
    bool IsAtMaxCount() const { return description_.IsAtMaxCount(count_); }

    // Both clamp the count, and raise the event only when it changes.
    void SetCount(std::int64_t count);
    void AddCount(std::int64_t change) { SetCount(count_ + change); }

    std::shared_ptr<ItemComponentNode> ToNode() const override;

    /// Takes the count as it was saved, even from above today's maximum.
    void FromNode(const ItemComponentNode& node) override;

private:
    const StackableComponentDescription& description_;
    int count_;
};
