#pragma once

#include <vector>

#include "foundation/descriptions/CheckedName.h"
#include "host/core/AssetReference.h"
#include "shell/views/View.h"

class DecorationMapEntry;
class IAccountManager;
class Sprite;
class Template;

/// An area that is announced on the map but not in the game yet.
struct FakeMapEntry {
    static void Describe(TypeBuilder<FakeMapEntry>& type);

    TextKey areaName;
    AssetReference<Sprite> thumbnailSpriteReference;
};

/// Lists every area, afresh each time it is shown. A tap on a real one opens its preview.
class DecorationMapView final : public View {
public:
    static void Describe(TypeBuilder<DecorationMapView>& type);

    void AssignServices(IServiceLocator& serviceLocator) override;

private:
    void OnEnable() override;

    Ref<DecorationMapEntry> CreateEntry(std::string name) const;
    void OnEntryClicked(DecorationMapEntry& entry);

    std::vector<FakeMapEntry> fakeEntries_;
    Ref<SceneObject> entriesContainer_;
    Ref<DecorationMapEntry> entryPrefab_;
    AssetReference<Template> previewDecorationAreaViewAssetReference_;

    Ref<IAccountManager> accountManager_;
};
