/*
 * Pays one cash price out of two wallets, promo cash first and paid cash for the rest. Split works
 * out the shares without taking anything, and each way of paying gives it its own count: the
 * ledger's, the live user's or the saved record's. Only when the shares cover the whole price does
 * anything get taken, so a failed payment leaves both wallets as they were.
 */
#include "player/costs/CashCostDescription.h"

#include <algorithm>
#include <limits>

#include "foundation/descriptions/IDescriptionDatabase.h"
#include "host/core/TypeBuilder.h"
#include "player/items/ItemIdConstants.h"
#include "player/items/LocalUser.h"
#include "player/items/StackableComponent.h"
#include "player/record/LocalUserNodeExtensions.h"

namespace {

Ref<ItemDescription> PromoWallet() {
    return DescriptionDatabase::instance()->FindDescription<ItemDescription>(
        ItemIdConstants::PROMO_CASH_CURRENCY_ID);
}

Ref<ItemDescription> PaidWallet() {
    return DescriptionDatabase::instance()->FindDescription<ItemDescription>(
        ItemIdConstants::PAID_CASH_CURRENCY_ID);
}

/// Each wallet's share of `amount`, leaving out a wallet that pays nothing. None when they hold too little.
template <class CountOf>
std::optional<DeductedCosts> Split(int amount, CountOf countOf) {
    DeductedCosts shares;
    // The order decides who pays first. A price of 50 with 30 promo and 40 paid gives shares of 30
    // and 20.
    for (const Ref<ItemDescription>& wallet : {PromoWallet(), PaidWallet()}) {
        const int share = std::min(countOf(*wallet), amount);
        // This also passes over a wallet whose count is zero or less.
        if (share <= 0) continue;
        shares.emplace_back(wallet, share);
        amount -= share;
    }
    // A price of zero or less succeeds with no shares, which differs from none.
    return amount <= 0 ? std::optional(shares) : std::nullopt;
}

} // namespace

void CashCostDescription::Describe(TypeBuilder<CashCostDescription>& type) {
    type.Base<CostDescription>().Field("count", &CashCostDescription::count);
}

int CashCostDescription::GetOwnedCount(const LocalUser& user) const {
    // Added in 64 bits, since two large int counts could overflow; the sum is then held within 0
    // and the largest int.
    const auto total = std::int64_t{user.GetItemCount(*PromoWallet())} + user.GetItemCount(*PaidWallet());
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

bool CashCostDescription::TryReserve(CostLedger& ledger) const {
    const auto shares = Split(count, [&](const ItemDescription& wallet) { return ledger.CountOf(wallet); });
    // The null test must come first, as the shares are read only if the ledger covers the price.
    return shares &&
           std::ranges::all_of(*shares, [&](const auto& share) { return share.TryReserve(ledger); });
}

std::optional<DeductedCosts> CashCostDescription::TryDeduct(LocalUser& user) const {
    auto shares = Split(count, [&](const ItemDescription& wallet) { return user.GetItemCount(wallet); });
    // When the wallets hold too little, the loop runs over an empty list and takes nothing.
    for (const ResourceCostDescription& share : shares.value_or(DeductedCosts())) share.Deduct(user);
    return shares;
}

bool CashCostDescription::TryDeduct(LocalUserNode& record) const {
    using namespace LocalUserNodeExtensions;
    const auto shares =
        Split(count, [&](const ItemDescription& wallet) { return GetItemCount(record, wallet); });
    // Leaves before the record is touched.
    if (!shares) return false;
    // Not as a resource cost would: a wallet's node stays in the record at 0.
    for (const ResourceCostDescription& share : *shares) {
        const ItemDescription& wallet = *share.resourceItemDescription;
        auto* const stack = FindItemComponent<StackableComponentNode>(record, wallet.Id());
        const auto* const limits = wallet.FindComponentDescription<StackableComponentDescription>();
        // Taking is adding a negative count.
        if (stack && limits) StackableComponentNodeExtensions::AddCount(*stack, *limits, -share.count);
    }
    return true;
}

DeductedCosts CashCostDescription::Deduct(LocalUser& user) const {
    // An empty list can mean a price of zero or too little cash; callers that must tell them apart
    // need TryDeduct.
    return TryDeduct(user).value_or(DeductedCosts());
}

void CashCostDescription::Refund(LocalUser& user) const {
    // The whole count goes to the promo wallet, whichever wallets paid.
    user.AddItem(*PromoWallet(), count);
}

Ref<SceneObject> CashCostDescription::CreateIcon(SceneObject& parent) const {
    return PromoWallet()->CreateIcon(parent);
}

std::unique_ptr<CostDescription> CashCostDescription::Clone() const {
    return std::make_unique<CashCostDescription>(*this);
}

std::vector<Ref<ItemDescription>> CashCostDescription::GetDeductibleItems() const {
    // Both are listed, in the order in which Split draws on them, even if one would pay nothing.
    return {PromoWallet(), PaidWallet()};
}
