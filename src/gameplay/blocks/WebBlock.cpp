/*
 * Turns the tile a web was drawn with into its place on the route, and lets the web be cleared
 * only once a spider has taken it. The web of order 1 also creates the spider. The spider later
 * calls Occupy on the web it moves to, which changes the tile and makes TryClear work.
 */
#include "gameplay/blocks/WebBlock.h"

#include "foundation/assets/AssetReferenceExtensions.h"
#include "gameplay/blocks/Spider.h"
#include "gameplay/rules/GameManager.h"
#include "host/core/DataNode.h"
#include "host/core/TypeBuilder.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"

void WebBlockDescription::Describe(TypeBuilder<WebBlockDescription>& type) {
    type.Base<BlockDescription>()
        .Field("occupiedTile", &WebBlockDescription::occupiedTile)
        .Field("spiderPrefabAssetReference", &WebBlockDescription::spiderPrefabAssetReference);
}

Ref<Spider> WebBlockDescription::CreateSpider() const {
    return AssetReferenceExtensions::InstantiateReference(spiderPrefabAssetReference)->GetComponent<Spider>();
}

void WebBlockDescription::Check() const {
    BlockDescription::Check();
    if (!occupiedTile) throw ContentException("a web needs its occupiedTile");
    if (!spiderPrefabAssetReference.isValid()) throw ContentException("a web needs its spider's template");
}

void WebBlock::Init() {
    // The layout gives each web's place on the route by the tile that it draws it with.
    order_ = tileIndex();
    // The order must be read before this, as the state is overwritten: a web drawn in state 3
    // keeps order 3 but shows state 0.
    SetState(0);
    if (order_ != 1) return;
    const Ref<Spider> spider = descriptionTyped<WebBlockDescription>().CreateSpider();
    spider->transform().SetPosition(cellCenterWorldPosition());
    spider->Init(gameManager());
}

void WebBlock::Occupy(Spider& spider) {
    spider_ = &spider;
    SetTile(descriptionTyped<WebBlockDescription>().occupiedTile);
}

void WebBlock::TryClear() {
    if (isClear() || !isOccupied()) return;
    spider_->Damage();
    Clear();
}
