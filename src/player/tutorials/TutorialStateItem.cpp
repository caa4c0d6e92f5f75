/*
 * Keeps the ids of completed tutorials in a plain list, searched from the front, and copies it to
 * and from the item's save node.
 */
#include "player/tutorials/TutorialStateItem.h"

#include <algorithm>

#include "host/core/TypeBuilder.h"
#include "player/tutorials/TutorialDescription.h"

std::shared_ptr<BaseItem> TutorialStateItemDescription::CreateItem() const {
    return std::make_shared<TutorialStateItem>(*this);
}

void TutorialStateItemNode::Describe(TypeBuilder<TutorialStateItemNode>& type) {
    type.Base<ItemNode>().Field("completedIds", &TutorialStateItemNode::completedIds);
}

bool TutorialStateItem::IsCompleted(const TutorialDescription& tutorial) const {
    return std::ranges::find(completedIds_, tutorial.Id()) != completedIds_.end();
}

// Does not look for a duplicate; `TutorialManager::CompleteTutorial` asks `HasCompleted` first,
// which keeps each id single.
void TutorialStateItem::Add(const TutorialDescription& tutorial) {
    completedIds_.push_back(tutorial.Id());
}

std::shared_ptr<ItemNode> TutorialStateItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<TutorialStateItemNode>();
    node->completedIds = completedIds_;
    return node;
}

void TutorialStateItem::ReadSaveDataImpl(const ItemNode& node) {
    // A node without the list reads as no tutorial completed.
    completedIds_ = NodeAs<TutorialStateItemNode>(node).completedIds.value_or(std::vector<int>());
}
