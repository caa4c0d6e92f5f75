#pragma once

#include "gameplay/blocks/Block.h"

class Spider;
class Template;

/// One stop on a spider's route. It can be cleared only while the spider sits on it.
class WebBlock final : public Block {
public:
    using Block::Init;

    /// The place on the route, from 1: the state in which the web was laid out.
    int order() const { return order_; }
    bool isOccupied() const { return static_cast<bool>(spider_); }

    void Occupy(Spider& spider);

    bool CanBeActivated() const override { return isOccupied(); }
    bool WillSurviveChainReaction() const override { return !isOccupied(); }
    void TryClear() override;

private:
    void Init() override;

    int order_ = 0;
    Ref<Spider> spider_;
};

class WebBlockDescription final : public BlockDescriptionOf<WebBlock> {
public:
    static void Describe(TypeBuilder<WebBlockDescription>& type);

    Ref<Tile> occupiedTile;
    AssetReference<Template> spiderPrefabAssetReference;

    bool ShowsTile(const Ref<Tile>& tile) const override {
        return BlockDescription::ShowsTile(tile) || (tile && tile == occupiedTile);
    }

    /// Waits for the template to load.
    Ref<Spider> CreateSpider() const;

    void Check() const override;
};
