/*
 * Deals reward lists from a bucket and remembers how often each was dealt. The descriptions hold
 * the fixed limits, while the item keeps a map from entry id to count, filled only for entries
 * that were looted or loaded. A pick resets the bucket if due, gathers what is left, draws by
 * weight and records the loot. Counts point back into the description's vector, so that vector
 * must not change or move while items made from it are alive. Saving writes just ids and counts,
 * and loading ties them to the descriptions again by id.
 */
#include "player/rewards/BucketRewardsItem.h"

#include <algorithm>

#include "foundation/helpers/RandomUtils.h"
#include "host/core/TypeBuilder.h"

void BucketRewardsEntryDescription::Describe(TypeBuilder<BucketRewardsEntryDescription>& type) {
    type.Base<RewardsDescription>()
        .Field("id", &BucketRewardsEntryDescription::id)
        .Field("weight", &BucketRewardsEntryDescription::weight);
}

void BucketRewardsItemDescription::Describe(TypeBuilder<BucketRewardsItemDescription>& type) {
    type.Base<ItemDescription>()
        .Field("rewardsEntries", &BucketRewardsItemDescription::rewardsEntries)
        .Field("resetCount", &BucketRewardsItemDescription::resetCount);
}

const BucketRewardsEntryDescription* BucketRewardsItemDescription::GetRewardsEntryById(int id) const {
    // A linear search in list order, so with duplicate ids the first entry wins and the later ones
    // cannot be reached by id.
    const auto found = std::ranges::find(rewardsEntries, id, &BucketRewardsEntryDescription::id);
    return found == rewardsEntries.end() ? nullptr : &*found;
}

std::shared_ptr<BaseItem> BucketRewardsItemDescription::CreateItem() const {
    return std::make_shared<BucketRewardsItem>(*this);
}

void BucketRewardsItemDescription::Check() const {
    ItemDescription::Check();
    for (const BucketRewardsEntryDescription& entry : rewardsEntries) entry.Check();
}

void BucketRewardEntryNode::Describe(TypeBuilder<BucketRewardEntryNode>& type) {
    type.Field("id", &BucketRewardEntryNode::id).Field("count", &BucketRewardEntryNode::count);
}

void BucketRewardsItemNode::Describe(TypeBuilder<BucketRewardsItemNode>& type) {
    type.Base<ItemNode>().Field("rewardEntries", &BucketRewardsItemNode::rewardEntries);
}

std::shared_ptr<INode> BucketRewardsEntry::ToNode() const {
    auto node = std::make_shared<BucketRewardEntryNode>();
    node->id = id();
    node->count = count;
    return node;
}

void BucketRewardsEntry::FromNode(const INode& node) {
    // Raises a negative saved count to 0: a saved -2 would otherwise allow two loots more than the
    // weight permits.
    count = std::max(0, NodeAs<BucketRewardEntryNode>(node).count);
}

std::vector<const BucketRewardsEntryDescription*> BucketRewardsItem::GetRewardsEntriesLeft() const {
    std::vector<const BucketRewardsEntryDescription*> left;
    for (const BucketRewardsEntryDescription& entry : itemDescription().rewardsEntries) {
        const auto looted = rewardsEntries_.find(entry.id);
        // An entry without a record has not been looted since the reset, so it is still left.
        if (looted == rewardsEntries_.end() || !looted->second.IsEmpty()) left.push_back(&entry);
    }
    return left;
}

BucketRewardsItem::Counts BucketRewardsItem::GetRewardsEntryCountsLeft() const {
    // Starts from the obtained counts, so both maps have the same keys. An entry of weight 5 that
    // was looted twice shows 3 left.
    Counts counts = GetRewardsEntryCountsObtained();
    for (auto& [entry, count] : counts) count = entry->weight - count;
    return counts;
}

BucketRewardsItem::Counts BucketRewardsItem::GetRewardsEntryCountsObtained() const {
    Counts counts;
    // Zeros go in first, so that entries never looted appear too; the second loop then overwrites
    // those with a record. The keys match because a record refers to the very object in the
    // description's list.
    for (const BucketRewardsEntryDescription& entry : itemDescription().rewardsEntries) counts[&entry] = 0;
    for (const auto& [id, looted] : rewardsEntries_) counts[&looted.description] = looted.count;
    return counts;
}

bool BucketRewardsItem::ShouldReset() const {
    // Summed in 64 bits, so that adding several large counts cannot overflow an int.
    std::int64_t total = 0;
    for (const auto& [id, looted] : rewardsEntries_) total += looted.count;
    return IsEmpty() || total >= itemDescription().resetCount;
}

void BucketRewardsItem::LootRewardsEntry(int rewardsEntryId) {
    // The reset happens before a loot and not after the last one, so a finished bucket keeps its
    // counts until it is used again. With resetCount 3 and enough entries left, the third loot
    // leaves a total of 3, and the fourth clears it and ends at 1.
    if (ShouldReset()) Reset();
    EntryOf(rewardsEntryId).LootRewards();
}

const BucketRewardsEntryDescription* BucketRewardsItem::PickNextRewardsEntry() {
    // Must come before the entries are gathered, or a used-up bucket would offer nothing to draw
    // from.
    if (ShouldReset()) Reset();
    const auto left = GetRewardsEntriesLeft();
    std::vector<int> weights;
    // Built in the same order as the entries left, so that the drawn index fits both lists. The
    // full weight goes in, not the remainder: an entry of weight 3 looted twice still draws with
    // 3.
    for (const BucketRewardsEntryDescription* const entry : left) weights.push_back(entry->weight);
    const int index = RandomUtils::PickRandomWeightEntry(weights);
    if (index < 0) return nullptr;
    LootRewardsEntry(left[index]->id);
    // Still valid even if looting cleared the records, because it points into the description and
    // not into the map.
    return left[index];
}

std::shared_ptr<ItemNode> BucketRewardsItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<BucketRewardsItemNode>();
    // Makes the array present even when nothing was looted, so an untouched bucket saves an empty
    // list.
    node->rewardEntries.emplace();
    for (const auto& [id, looted] : rewardsEntries_) {
        node->rewardEntries->push_back(std::static_pointer_cast<BucketRewardEntryNode>(looted.ToNode()));
    }
    return node;
}

void BucketRewardsItem::ReadSaveDataImpl(const ItemNode& node) {
    // Clears first, so that entries absent from the save do not keep counts from before the load.
    Reset();
    for (const auto& saved : NodesOf(NodeAs<BucketRewardsItemNode>(node).rewardEntries)) {
        // Null nodes are skipped, but an id that the description does not know makes EntryOf throw
        // and ends the load.
        if (saved) EntryOf(saved->id).FromNode(*saved);
    }
}

BucketRewardsEntry& BucketRewardsItem::EntryOf(int id) {
    const BucketRewardsEntryDescription* const description = itemDescription().GetRewardsEntryById(id);
    if (!description)
        throw ArgumentException(itemDescription().path() + " has no entry " + std::to_string(id) + ".");
    // Adds a record with count 0 on first use and otherwise returns the existing one with its
    // count untouched.
    return rewardsEntries_.try_emplace(id, *description).first->second;
}
