/*
 * Checks how a content name and the type asked for become an asset key, with one table of names,
 * types and expected keys, and a separate check for scene names.
 */
#include "host/assets/TextAsset.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Template.h"
#include "shell/RegisterTypes.h"
#include "shell/assets/AssetKeys.h"
#include "shell/assets/BalanceVersionDescription.h"
#include "support/HostTest.h"

using namespace Corvantine::AssetManagement;

namespace {

class AssetKeysTest : public HostTest {
protected:
    AssetKeysTest() : HostTest(RegisterShellTypes) {}
};

TEST_F(AssetKeysTest, TheTypeAskedForSetsTheExtension) {
    struct Case {
        std::string_view name;
        const std::type_info& type;
        std::string_view key;
    };
    // The type's extension replaces the name's own: Texts/en.json as a TextAsset ends in .txt. The
    // dot in the folder v1.2 must not be taken for an extension, so Notes still gains .txt. A
    // Sprite leaves the name as it is, with or without .png.
    for (const Case& c :
         {Case{"Texts/en.json", typeid(TextAsset), "Assets/AssetBundles/Texts/en.txt"},
          Case{"BalanceVersion", typeid(BalanceVersionDescription),
               "Assets/AssetBundles/BalanceVersion.asset"},
          Case{"Menus/Quit.asset", typeid(Template), "Assets/AssetBundles/Menus/Quit.template"},
          Case{"v1.2/Notes", typeid(TextAsset), "Assets/AssetBundles/v1.2/Notes.txt"},
          Case{"Art/Star.png", typeid(Sprite), "Assets/AssetBundles/Art/Star.png"},
          Case{"Art/Star", typeid(Sprite), "Assets/AssetBundles/Art/Star"}}) {
        EXPECT_EQ(AssetKeyOf(c.name, c.type), c.key) << c.name;
    }
    EXPECT_EQ(SceneKeyOf("MainMenu"), "Assets/AssetBundles/Scenes/MainMenu.scene");
}

} // namespace
