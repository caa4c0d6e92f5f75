#pragma once

#include "player/progress/DecorationAreaItem.h"

/// Reads like any item node. The group has no state of its own, and saves a plain one.
struct DecorationAreaGroupItemNode final : ItemNode {};

/// Works out from the areas that its owner holds where in the sequence they stand.
class DecorationAreaGroupItem final : public BaseItem {
public:
    explicit DecorationAreaGroupItem(const DecorationAreaGroupItemDescription& description)
        : BaseItem(description) {}

    const DecorationAreaGroupItemDescription& itemDescription() const override {
        return DescriptionAs<DecorationAreaGroupItemDescription>();
    }

    bool IsAreaComplete(const DecorationAreaItemDescription& area) const;
    bool IsAreaNotComplete(const DecorationAreaItemDescription& area) const { return !IsAreaComplete(area); }

    /// The first area that is not complete. Null while that one is locked, and when all are complete.
    std::shared_ptr<DecorationAreaItem> GetActiveArea() const;
    std::shared_ptr<DecorationAreaItem> GetActiveOrLastArea() const;

    /// The area after `GetActiveOrLastArea`, if there is one.
    Ref<DecorationAreaItemDescription> GetNextAreaDescription() const;

private:
    std::shared_ptr<DecorationAreaItem> FindArea(const DecorationAreaItemDescription& area) const;
};
