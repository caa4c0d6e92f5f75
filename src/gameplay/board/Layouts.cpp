/*
 * Offers the two steps that turn a shared template into a board or a piece: clone it, then copy
 * the tiles in.
 */
#include "gameplay/board/Layouts.h"

#include "foundation/assets/AssetExceptions.h"
#include "host/assets/AssetLibrary.h"
#include "host/graphics/tiles/Tilemap.h"
#include "host/scene/Template.h"

namespace Layouts {

// Both ways out release the handle taken here, and a failed load ends in an exception, not a null
// result.
Ref<SceneObject> CloneInactive(const AssetReference<Template>& reference) {
    const AssetHandle<Template> load = AssetLibrary::Get().Load(reference);
    const Ref<Template> original = load.WaitForCompletion();
    if (!original) {
        load.Release();
        throw Corvantine::AssetManagement::AssetLoadFailedException(reference.path(), load.failure());
    }
    // The clone keeps its template loaded for as long as it lives.
    const Ref<SceneObject> clone = original->root().CloneInactive();
    load.Release();
    return clone;
}

void Draw(const TileCells& cells, Tilemap& tilemap) {
    for (const Cell cell : cells.bounds()) {
        // Cells without a tile are skipped, so what the tilemap already holds there stays.
        if (const Ref<Tile> tile = cells.Get(cell)) tilemap.SetTile(cell, tile);
    }
}

} // namespace Layouts
