#pragma once

#include "player/progress/DecorationDescriptions.h"
#include "player/record/ItemNode.h"

/// How far one task has come, in the live record and the saved one alike.
struct DecorationTaskState {
    bool isComplete = false;

    /// The task list has shown it as done.
    bool hasCompleteBeenSeen = false;
    std::optional<int> customizationId;
};

struct DecorationAreaTaskNode final : INode, DecorationTaskState {
    static void Describe(TypeBuilder<DecorationAreaTaskNode>& type);

    int id = 0;
};

struct DecorationAreaItemNode final : ItemNode {
    static void Describe(TypeBuilder<DecorationAreaItemNode>& type);

    DecorationAreaTaskNode* FindTaskWithId(int taskId) const { return FindNodeById(tasks, taskId); }

    NodeArray<DecorationAreaTaskNode> tasks;
    bool isComplete = false;
};

class DecorationAreaTask final : public Tracked, public DecorationTaskState, public INodeSerializable {
public:
    DecorationAreaTask(const DecorationAreaTaskDescription& description, DecorationAreaItem& areaItem)
        : description_(&description), areaItem_(areaItem) {}

    int id() const { return description_->Id(); }
    const DecorationAreaTaskDescription& description() const { return *description_; }
    DecorationAreaItem& areaItem() const { return areaItem_; }

    std::shared_ptr<INode> ToNode() const override;
    void FromNode(const INode& node) override;

private:
    Ref<const DecorationAreaTaskDescription> description_;
    DecorationAreaItem& areaItem_;
};

/// An area that the player has unlocked.
class DecorationAreaItem final : public BaseItem {
public:
    explicit DecorationAreaItem(const DecorationAreaItemDescription& description);

    bool isComplete = false;

    const DecorationAreaItemDescription& itemDescription() const override {
        return DescriptionAs<DecorationAreaItemDescription>();
    }

    /// One for each task of the description, in its order.
    const std::vector<std::unique_ptr<DecorationAreaTask>>& tasks() const { return tasks_; }

    DecorationAreaTask* FindTaskById(int taskId) const;
    bool HasTask(const DecorationAreaTaskDescription& task) const { return itemDescription().HasTask(task); }

    // The share of the counted tasks that are done, and that are done and seen. With none counted, 1.
    float progress() const;
    float seenProgress() const;

private:
    std::shared_ptr<ItemNode> WriteSaveDataImpl() const override;
    void ReadSaveDataImpl(const ItemNode& node) override;

    float ShareOfCountedTasks(bool (*isDone)(const DecorationAreaTask&)) const;

    std::vector<std::unique_ptr<DecorationAreaTask>> tasks_;
};
