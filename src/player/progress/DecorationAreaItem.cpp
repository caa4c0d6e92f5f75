/*
 * Holds the live state of an area and its tasks, and converts it to and from save nodes. The tasks
 * are built from the description when the item is made, and loading only fills in their state by
 * id, so the description decides which tasks exist. Progress is worked out from the tasks on each
 * call, while the area's isComplete is a stored flag of its own.
 */
#include "player/progress/DecorationAreaItem.h"

#include "host/core/TypeBuilder.h"

void DecorationAreaTaskNode::Describe(TypeBuilder<DecorationAreaTaskNode>& type) {
    type.Field("id", &DecorationAreaTaskNode::id)
        .Field("isComplete", &DecorationAreaTaskNode::isComplete)
        .Field("hasCompleteBeenSeen", &DecorationAreaTaskNode::hasCompleteBeenSeen)
        .Field("customizationId", &DecorationAreaTaskNode::customizationId);
}

void DecorationAreaItemNode::Describe(TypeBuilder<DecorationAreaItemNode>& type) {
    type.Base<ItemNode>()
        .Field("tasks", &DecorationAreaItemNode::tasks)
        .Field("isComplete", &DecorationAreaItemNode::isComplete);
}

std::shared_ptr<INode> DecorationAreaTask::ToNode() const {
    auto node = std::make_shared<DecorationAreaTaskNode>();
    node->id = id();
    // Copies the whole shared state at once, so a field added to DecorationTaskState is carried
    // over here and in FromNode. The id is not part of it and is set separately.
    static_cast<DecorationTaskState&>(*node) = static_cast<const DecorationTaskState&>(*this);
    return node;
}

// The saved id is not read, as the task's id comes from its description. The caller has to pass
// the node that matches.
void DecorationAreaTask::FromNode(const INode& node) {
    static_cast<DecorationTaskState&>(*this) =
        static_cast<const DecorationTaskState&>(NodeAs<DecorationAreaTaskNode>(node));
}

DecorationAreaItem::DecorationAreaItem(const DecorationAreaItemDescription& description)
    : BaseItem(description) {
    // Each task keeps a reference to this area, and so must not outlive it.
    for (const auto& task : description.tasks)
        tasks_.push_back(std::make_unique<DecorationAreaTask>(*task, *this));
}

DecorationAreaTask* DecorationAreaItem::FindTaskById(int taskId) const {
    return FirstOfType<DecorationAreaTask>(tasks_,
                                           [taskId](const auto& task) { return task.id() == taskId; });
}

float DecorationAreaItem::progress() const {
    return ShareOfCountedTasks([](const DecorationAreaTask& task) { return task.isComplete; });
}

// Needs both flags, so this share is never above progress().
float DecorationAreaItem::seenProgress() const {
    return ShareOfCountedTasks(
        [](const DecorationAreaTask& task) { return task.isComplete && task.hasCompleteBeenSeen; });
}

std::shared_ptr<ItemNode> DecorationAreaItem::WriteSaveDataImpl() const {
    auto node = std::make_shared<DecorationAreaItemNode>();
    node->isComplete = isComplete;
    // Gives the node a list even when the area has no tasks.
    node->tasks.emplace();
    for (const auto& task : tasks_)
        node->tasks->push_back(std::static_pointer_cast<DecorationAreaTaskNode>(task->ToNode()));
    return node;
}

void DecorationAreaItem::ReadSaveDataImpl(const ItemNode& node) {
    const auto& area = NodeAs<DecorationAreaItemNode>(node);
    // Taken as saved rather than worked out from the tasks, so a task added later does not reopen
    // a finished area.
    isComplete = area.isComplete;
    // A task that was added after the record was written has no node, and starts fresh.
    for (const auto& task : tasks_) {
        if (const DecorationAreaTaskNode* const saved = area.FindTaskWithId(task->id()))
            task->FromNode(*saved);
    }
}

// With four tasks, one of them ignored and two of the others done, the share is 2 / 3. The early
// return for no counted tasks also avoids dividing 0 by 0.
float DecorationAreaItem::ShareOfCountedTasks(bool (*isDone)(const DecorationAreaTask&)) const {
    float counted = 0, done = 0;
    for (const auto& task : tasks_) {
        if (task->description().ignoreProgression) continue;
        ++counted;
        if (isDone(*task)) ++done;
    }
    return counted == 0 ? 1 : done / counted;
}
