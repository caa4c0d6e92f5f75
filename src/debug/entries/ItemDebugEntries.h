#pragma once

#include <optional>

#include "debug/entries/DebugEntry.h"

class ItemDescription;
class Label;
class TextInput;

/// Sets how many of one item the player holds, in both records. Bind its button to `OnPress`.
class BaseSetItemCountDebugEntry : public UserDebugEntry {
public:
    static void Describe(TypeBuilder<BaseSetItemCountDebugEntry>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

    void OnPress();

    /// The count typed in, or 0 when it is not a whole number.
    int GetCount() const;

    /// Empty when the entry names no item.
    virtual Ref<ItemDescription> GetItemDescription() const = 0;

    /// A stack takes the count. Of separate items, those above the count go; none are added.
    void SetItemCount(const ItemDescription& description, int count);

protected:
    void ToggleButtonsImpl(bool enabled) override;

    Ref<IDescriptionDatabase> descriptionDatabase_;

private:
    Ref<TextInput> countInputField_;
};

/// For the one item that the template names.
class SetItemCountDebugEntry final : public BaseSetItemCountDebugEntry {
public:
    static void Describe(TypeBuilder<SetItemCountDebugEntry>& type);

    Ref<ItemDescription> GetItemDescription() const override { return itemDescription_; }

private:
    Ref<ItemDescription> itemDescription_;
};

/// For the item whose id is typed in.
class SetGenericItemCountEntry final : public BaseSetItemCountDebugEntry {
public:
    static void Describe(TypeBuilder<SetGenericItemCountEntry>& type);

    Ref<ItemDescription> GetItemDescription() const override;

private:
    Ref<TextInput> itemInputField_;
};

/// Names an item and an amount to give. The giving is left to the kinds.
class BaseAdditemDebugEntry : public UserDebugEntry {
public:
    void AssignServices(IServiceLocator& serviceLocator) override;

    virtual int GetCount() const = 0;
    virtual Ref<ItemDescription> GetItemDescription() const = 0;

protected:
    Ref<IDescriptionDatabase> descriptionDatabase_;
};

/// An id and an amount typed in; what does not parse is logged.
class AddItemDebugEntry final : public BaseAdditemDebugEntry {
public:
    static void Describe(TypeBuilder<AddItemDebugEntry>& type);

    void OnPress() {}

    /// Each logs what it cannot parse, or find, and gives 0 or none.
    int GetCount() const override;
    Ref<ItemDescription> GetItemDescription() const override;

private:
    Ref<TextInput> itemInputField_;
    Ref<TextInput> amountInputField_;
};

/// A fixed amount of one item, beside the count that the player has.
class AddItemCountDebugEntry final : public BaseAdditemDebugEntry {
public:
    static void Describe(TypeBuilder<AddItemCountDebugEntry>& type);

    void OnPress() {}

    int GetCount() const override { return count_; }
    Ref<ItemDescription> GetItemDescription() const override { return itemDescription_; }

private:
    void Refresh() override;

    Ref<Label> currentCountText_;
    Ref<ItemDescription> itemDescription_;
    int count_ = 0;
};

/// The whole of the text as a 32-bit integer, or nothing. Spaces around it and a sign are allowed.
std::optional<int> ParseDebugInteger(const std::string& text);
