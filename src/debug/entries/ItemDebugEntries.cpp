/*
 * Debug entries that turn typed or authored values into an item and a number. Typed text goes
 * through ParseDebugInteger, and typed ids are then resolved in the description database that
 * AssignServices fetches, so services must be assigned before such an entry is used. The set-count
 * kinds share one press path: the derived class supplies the description, the base reads the count
 * and applies it to the local user's items, then to the debug service. The add kinds answer only
 * which item and how many.
 */
#include "debug/entries/ItemDebugEntries.h"

#include <charconv>
#include <string_view>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/runtime/DebugUtils.h"
#include "host/core/TypeBuilder.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/TextInput.h"
#include "player/items/BaseItem.h"
#include "player/items/ItemDescription.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/user/IDebugService.h"

// Trims the text, then requires the number to fill what is left. " +12 " gives 12; "12a" stops at
// the 'a' and gives nothing; "3000000000" does not fit an int and gives nothing.
std::optional<int> ParseDebugInteger(const std::string& text) {
    constexpr std::string_view Spaces = " \t\n\v\f\r";
    std::string_view number(text);
    const std::size_t first = number.find_first_not_of(Spaces);
    // Blank text leaves here, so the search for the last character below is sure to find one. For
    // "  7 " both searches give 2, and the length is 2 - 2 + 1 = 1.
    if (first == std::string_view::npos) return std::nullopt;
    number = number.substr(first, number.find_last_not_of(Spaces) - first + 1);
    // The reader takes a minus sign but not a plus.
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        // With the plus gone, "+-5" would otherwise be read as -5. A second plus needs no test, as
        // from_chars rejects it.
        if (number.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A lone "+" has become empty by now and fails through the error code. The end test catches
    // trailing characters, which from_chars itself accepts by stopping early.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

void BaseSetItemCountDebugEntry::Describe(TypeBuilder<BaseSetItemCountDebugEntry>& type) {
    type.Field("countInputField", &BaseSetItemCountDebugEntry::countInputField_)
        .Operation("OnPress", &BaseSetItemCountDebugEntry::OnPress);
}

void BaseSetItemCountDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    UserDebugEntry::AssignServices(serviceLocator);
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

// Without a description neither record is touched. A count that does not parse arrives as 0, so a
// blank field acts as a request for none.
void BaseSetItemCountDebugEntry::OnPress() {
    if (const Ref<ItemDescription> description = GetItemDescription()) SetItemCount(*description, GetCount());
}

int BaseSetItemCountDebugEntry::GetCount() const {
    return countInputField_ ? ParseDebugInteger(countInputField_->text()).value_or(0) : 0;
}

void BaseSetItemCountDebugEntry::SetItemCount(const ItemDescription& description, int count) {
    if (user_) {
        // A stack is one held item with a number on it, so the number is changed in place. When
        // the user holds no such stack, none is created here.
        if (description.HasComponentDescription<StackableComponentDescription>()) {
            if (const std::shared_ptr<BaseItem> held = user_->FindItem(description.Id()))
                held->stackableComponent()->SetCount(count);
        } else {
            // Copied, since every removal changes the list.
            const Items held = user_->FindItems(description.Id());
            // Goes from the back, so the items at the front of the list stay. The distance to
            // rend() is how many items remain from this one to the front: with 5 held and a count
            // of 2 it runs 5, 4, 3 and stops at 2, after three removals. A count at or above the
            // number held removes nothing.
            for (auto surplus = held.rbegin(); surplus != held.rend() && held.rend() - surplus > count;
                 ++surplus)
                user_->TryRemoveItem(**surplus);
        }
    }
    // Sent the requested count in every case, even when there is no local user or the user's items
    // needed no change.
    debugService_->SetItemCount(description, count);
}

// The count field follows the buttons, so it cannot be edited while they are disabled.
void BaseSetItemCountDebugEntry::ToggleButtonsImpl(bool enabled) {
    UserDebugEntry::ToggleButtonsImpl(enabled);
    if (countInputField_) countInputField_->SetEnabled(enabled);
}

void SetItemCountDebugEntry::Describe(TypeBuilder<SetItemCountDebugEntry>& type) {
    type.Base<BaseSetItemCountDebugEntry>().Field("itemDescription",
                                                  &SetItemCountDebugEntry::itemDescription_);
}

void SetGenericItemCountEntry::Describe(TypeBuilder<SetGenericItemCountEntry>& type) {
    type.Base<BaseSetItemCountDebugEntry>().Field("itemInputField",
                                                  &SetGenericItemCountEntry::itemInputField_);
}

// A missing field, text that does not parse and an id without an ItemDescription all end as null,
// which OnPress takes as nothing to do. None of them is logged here, unlike in AddItemDebugEntry.
Ref<ItemDescription> SetGenericItemCountEntry::GetItemDescription() const {
    const std::optional<int> id = itemInputField_ ? ParseDebugInteger(itemInputField_->text()) : std::nullopt;
    return id ? descriptionDatabase_->FindDescription<ItemDescription>(*id) : nullptr;
}

void BaseAdditemDebugEntry::AssignServices(IServiceLocator& serviceLocator) {
    UserDebugEntry::AssignServices(serviceLocator);
    descriptionDatabase_ = serviceLocator.GetService<IDescriptionDatabase>();
}

void AddItemDebugEntry::Describe(TypeBuilder<AddItemDebugEntry>& type) {
    type.Field("itemInputField", &AddItemDebugEntry::itemInputField_)
        .Field("amountInputField", &AddItemDebugEntry::amountInputField_)
        .Operation("OnPress", &AddItemDebugEntry::OnPress);
}

// A typed 0 and unreadable text both return 0; only the log line tells them apart.
int AddItemDebugEntry::GetCount() const {
    const std::string& text = amountInputField_->text();
    const std::optional<int> count = ParseDebugInteger(text);
    if (!count) DebugUtils::LogErrorFormat("Unable to parse value in amount field: '{0}'", text);
    return count.value_or(0);
}

// The two messages separate text that is not a number from a number that matches no
// ItemDescription. The early return keeps a failed parse from also being reported as an unknown
// id.
Ref<ItemDescription> AddItemDebugEntry::GetItemDescription() const {
    const std::string& text = itemInputField_->text();
    const std::optional<int> id = ParseDebugInteger(text);
    if (!id) {
        DebugUtils::LogErrorFormat("Unable to parse value in Id field: '{0}'", text);
        return nullptr;
    }
    const Ref<ItemDescription> description = descriptionDatabase_->FindDescription<ItemDescription>(*id);
    if (!description) DebugUtils::LogErrorFormat("Unable to find description with Id '{0}'", *id);
    return description;
}

void AddItemCountDebugEntry::Describe(TypeBuilder<AddItemCountDebugEntry>& type) {
    type.Field("currentCountText", &AddItemCountDebugEntry::currentCountText_)
        .Field("itemDescription", &AddItemCountDebugEntry::itemDescription_)
        .Field("count", &AddItemCountDebugEntry::count_)
        .Operation("OnPress", &AddItemCountDebugEntry::OnPress);
}

// When a condition fails the label keeps the text it had. The user and the description are
// dereferenced to get the count, so both tests must come before it.
void AddItemCountDebugEntry::Refresh() {
    if (currentCountText_ && enabled() && user_ && itemDescription_)
        currentCountText_->SetText(std::to_string(user_->GetItemCount(*itemDescription_)));
}
