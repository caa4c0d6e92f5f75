#pragma once

#include <map>
#include <set>

#include "host/assets/AssetStore.h"
#include "pack/Content.h"

/// Loads all content with the game's own readers, and notes every mistake that it meets. The assets stay
/// loaded for as long as the check lives.
class ContentCheck final : public AssetStore {
public:
    ContentCheck(const Content& content, Mistakes& mistakes);

    /// The assets that loaded without a mistake, in themselves or in what they refer to, by path.
    const std::map<std::string, const Asset*>& soundAssets() const { return soundAssets_; }

    /// The names that content has passed to `AssetResolver::Mention`, by category.
    const std::multimap<std::string, DataNode, std::less<>>& mentions() const { return mentions_; }

    void MentionAsset(const DataNode& name, const TypeInfo& type) override;
    void Mention(std::string_view category, const DataNode& name) override;
    void CheckLater(const DataNode& where, std::function<void()> check) override;

private:
    struct LaterCheck {
        Ref<Asset> owner;
        DataNode where;
        std::function<void()> run;
    };

    void RequireExists(const DataNode& name) const override { content_.Require(name); }
    PackedAsset Fetch(const std::string& path) override;
    void Fill(Asset& asset, PackedAsset packed) override;

    void LoadAll();
    void RunChecks();
    bool IsSound(const Asset& asset) const;

    const Content& content_;
    Mistakes& mistakes_;

    /// The paths of assets that are only partly read.
    std::set<std::string> faulty_;
    std::map<std::string, const Asset*> soundAssets_;
    std::vector<std::pair<DataNode, const TypeInfo*>> mentionedAssets_;
    std::multimap<std::string, DataNode, std::less<>> mentions_;
    std::vector<LaterCheck> laterChecks_;
};
