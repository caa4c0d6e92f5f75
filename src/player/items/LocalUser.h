#pragma once

#include <concepts>
#include <unordered_map>

#include "host/core/Event.h"
#include "player/items/BaseItem.h"
#include "player/record/LocalUserNode.h"

class IRequirementContext;
class IValidationService;

/// The live record: who the player is and everything they hold. It is built from the saved record once and
/// never written back, so change it only through validation commands, which change both.
///
/// A search gives null, or an empty list, when nothing matches. Items come in the order they were stored.
class LocalUser : public Tracked, public UserIdentity, public INodeSerializable {
public:
    LocalUser(Ref<IDescriptionDatabase> descriptionDatabase, Ref<IValidationService> validationService)
        : descriptionDatabase_(descriptionDatabase), validationService_(validationService) {}

    /// Not saved.
    std::optional<std::string> appleId;

    /// Seconds added to the game's clock.
    float timeOffset = 0;

    // Raised after the change, with the count that was asked for even where a stack was clamped.
    Event<const ItemDescription&, int> AddItemEvent;
    Event<const ItemDescription&, int> SubtractItemEvent;

    const Ref<IValidationService>& validationService() const { return validationService_; }
    const Items& items() const { return items_; }

    virtual std::string GetName() const { return ""; }
    virtual int GetLevel() const { return 1; }
    virtual std::shared_ptr<IRequirementContext> GetDefaultRequirementContext() const { return nullptr; }

    /// Stays true for an item that was held at any time since the load.
    bool HasItem(int descriptionId) const { return itemsById_.contains(descriptionId); }
    bool HasItem(const Description& description) const { return HasItem(description.Id()); }
    template <class T>
    bool HasItem() const {
        return FindItem<T>() != nullptr;
    }

    const Items& FindItems(int descriptionId) const;

    /// What the finds below take when they are given no predicate. Public, as clang checks a default
    /// argument where the template is used.
    template <class T>
    static bool Any(const T&) {
        return true;
    }

    template <class T, std::predicate<T&> Predicate = bool (*)(const T&)>
    std::vector<std::shared_ptr<T>> FindItems(Predicate predicate = Any<T>) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& item : items_) {
            auto match = std::dynamic_pointer_cast<T>(item);
            if (match && predicate(*match)) found.push_back(std::move(match));
        }
        return found;
    }

    template <class T = BaseItem>
    std::shared_ptr<T> FindItem(int descriptionId) const {
        return std::dynamic_pointer_cast<T>(FirstOf(FindItems(descriptionId)));
    }

    template <class T, std::predicate<T&> Predicate = bool (*)(const T&)>
    std::shared_ptr<T> FindItem(Predicate predicate = Any<T>) const {
        return FirstOf(FindItems<T>(predicate));
    }

    template <class TDescription,
              std::predicate<const TDescription&> Predicate = bool (*)(const TDescription&)>
    Items FindItemsByDescriptionType(Predicate predicate = Any<TDescription>) const {
        return FindItems<BaseItem>([&](const BaseItem& item) {
            const auto* const description = dynamic_cast<const TDescription*>(&item.itemDescription());
            return description && predicate(*description);
        });
    }

    template <class TDescription, class TItem = BaseItem,
              std::predicate<const TDescription&> Predicate = bool (*)(const TDescription&)>
    std::shared_ptr<TItem> FindItemByDescriptionType(Predicate predicate = Any<TDescription>) const {
        return std::dynamic_pointer_cast<TItem>(FirstOf(FindItemsByDescriptionType<TDescription>(predicate)));
    }

    /// A stack's count, or how many separate items are held.
    int GetItemCount(const ItemDescription& description) const;

    std::shared_ptr<BaseItem> FindOrCreateItem(const ItemDescription& description);
    template <class T>
    std::shared_ptr<T> FindOrCreateItem(const ItemDescription& description) {
        return std::dynamic_pointer_cast<T>(FindOrCreateItem(description));
    }

    // These two raise no event.
    std::shared_ptr<BaseItem> CreateItem(const ItemDescription& description);
    void StoreItem(int id, std::shared_ptr<BaseItem> item);

    /// Gives the stack, or the new items.
    Items AddItem(const ItemDescription& description, int count);

    /// A stack joins the one that is held, if one is.
    void AddItem(std::shared_ptr<BaseItem> item);
    std::shared_ptr<BaseItem> AddItem(const ItemNode& node);

    bool TryRemoveItem(const BaseItem& item);

    /// All of them or, when there are too few, none.
    bool TryRemoveItem(const ItemDescription& description, int removeCount);

    std::shared_ptr<INode> ToNode() const override;

    /// Throws when the record is broken, as it is when it holds an item that no description has the id of.
    void FromNode(const INode& node) override;

private:
    template <class T>
    static std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& items) {
        return items.empty() ? nullptr : items.front();
    }

    const ItemDescription& RequireDescription(int id) const;
    StackableComponent* FindStack(int descriptionId) const;
    bool Drop(const BaseItem& item);

    Ref<IDescriptionDatabase> descriptionDatabase_;
    Ref<IValidationService> validationService_;
    Items items_;
    std::unordered_map<int, Items> itemsById_;
};
