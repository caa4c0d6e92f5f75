#pragma once

#include "foundation/saves/IDataStorage.h"
#include "foundation/saves/IGameDataStore.h"
#include "foundation/saves/INodeSerializer.h"

namespace Corvantine::Serialization {

/// Keeps a tree of nodes as text.
template <class TNode>
class NodeGameDataStore final : public IGameDataStore<TNode> {
public:
    /// Tells a record from a text that merely parses, such as "{}". A load that it refuses has failed.
    using RecordTest = bool (*)(const TNode&);

    NodeGameDataStore(std::shared_ptr<IDataStorage> dataStorage,
                      std::shared_ptr<INodeSerializer<std::string>> nodeSerializer,
                      RecordTest isRecord = nullptr)
        : dataStorage_(std::move(dataStorage)),
          nodeSerializer_(std::move(nodeSerializer)),
          isRecord_(isRecord) {}

    Task<std::shared_ptr<TNode>> LoadGameAsync(std::stop_token token = {}) override {
        return Load(*this, token);
    }

    Task<> SaveGameAsync(const std::shared_ptr<const TNode>& node, std::stop_token token = {}) override {
        return dataStorage_->WriteAllTextAsync(nodeSerializer_->Serialize(node), token);
    }

    Task<> SetAsideAsync() override { return dataStorage_->SetAsideAsync(); }

private:
    /// Works on a copy of the store, which the original need not outlive.
    static Task<std::shared_ptr<TNode>> Load(NodeGameDataStore store, std::stop_token token) {
        const Task<std::string> read = store.dataStorage_->ReadAllTextAsync(token);
        const std::string text = co_await read;
        std::shared_ptr<TNode> node = store.nodeSerializer_->template Deserialize<TNode>(text);
        if (!node || (store.isRecord_ && !store.isRecord_(*node)))
            throw InvalidOperationException("The saved data holds no record.");
        co_return node;
    }

    std::shared_ptr<IDataStorage> dataStorage_;
    std::shared_ptr<INodeSerializer<std::string>> nodeSerializer_;
    RecordTest isRecord_;
};

} // namespace Corvantine::Serialization
