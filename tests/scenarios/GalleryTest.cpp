/*
 * Opens one scene of controls and plays it as a person would: each tap goes to the point where
 * Sight finds the named thing, and the checks then read the control itself or the texts and
 * buttons in sight. The single test is one sequence, so the name typed midway is looked for again
 * later, and the overlay opened near the end is closed last. Pictures are written on the way.
 */
#include "app/RegisterTypes.h"
#include "host/assets/AssetLibrary.h"
#include "host/graphics/Png.h"
#include "host/graphics/Stage.h"
#include "host/platform/Display.h"
#include "host/scene/SceneObject.h"
#include "host/ui/canvas/CanvasGroup.h"
#include "host/ui/controls/Button.h"
#include "host/ui/controls/Dropdown.h"
#include "host/ui/controls/ScrollView.h"
#include "host/ui/controls/TextInput.h"
#include "host/ui/controls/Toggle.h"
#include "playtest/Sight.h"
#include "scenarios/Programs.h"
#include "support/HostTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Gallery : public HostTest {
protected:
    Gallery() : HostTest(RegisterGameTypes, {.contentFolder = PathOfProgram("test_content")}) {}

    // The first match wins, and a name that is not found throws, so callers have no null to check.
    // The scene must be loaded before.
    template <class T>
    T& Find(std::string_view name) const {
        for (const Ref<T>& found : scene->FindAll<T>()) {
            if (found->object().name() == name) return *found;
        }
        throw ArgumentException(fmt::format("the gallery has no {}", name));
    }

    void TapOn(std::string_view name) { Tap(Sight::TapPointOf(name)); }

    /// Leaves the picture beside the executable, for a person to look at.
    void Photograph(std::string_view file) {
        // Takes the last frame drawn, so a change shows here only after frames have been run.
        const Bitmap picture = platform.display->Capture(Stage::Get().lastFrame());
        platform.files->Write(PathOfProgram(file), Png::Encode(picture, Png::Alpha::Drop));
    }

    Ref<Scene> scene;
};

} // namespace

TEST_F(Gallery, EveryControlAnswersThePlayerAndEverythingDraws) {
    const AssetHandle<Scene> load = AssetLibrary::Get().LoadScene("Scenes/Gallery");
    scene = load.WaitForCompletion();
    ASSERT_TRUE(scene) << MessageOf(load.failure());
    RunFor(0.5);

    std::vector<std::string> clicked;
    for (const std::string name : {"Teal", "Gold", "Red", "Round", "Disabled"}) {
        // The name is captured by copy because it dies with each pass. Disabled is subscribed and
        // tapped like the others, so its absence from the list shows that it ignored the tap.
        Find<Button>(name).onClick.Subscribe(scene, [&clicked, name] { clicked.push_back(name); });
        TapOn(name);
    }
    EXPECT_THAT(clicked, ElementsAre("Teal", "Gold", "Red", "Round"));

    TapOn("Flood");
    EXPECT_TRUE(Find<Toggle>("Flood").isOn());
    EXPECT_FALSE(Find<Toggle>("Ebb").isOn());

    const Vec2 shelf = Sight::TapPointOf("Shelf");
    Drag(shelf, shelf + Vec2(0, 100));
    RunFor(1);
    EXPECT_LT(Find<ScrollView>("Shelf").normalizedPosition().y, 0.7f);

    TapOn("Boats");
    RunFrames();
    Photograph("gallery-list.png");
    TapOn("Option2");
    EXPECT_EQ(Find<Dropdown>("Boats").value(), 2);

    TapOn("BoatName");
    Type("Sea Otter");
    EXPECT_EQ(Find<TextInput>("BoatName").text(), "Sea Otter");

    Stage::Get().DrawDebugLine({-5, 7.3f}, {5, 7.3f}, Color::FromRgb(0x8CF0E4));
    RunFrames();
    Photograph("gallery.png");
    EXPECT_THAT(Sight::Texts(), IsSupersetOf({"Schooner", "Sea Otter", "World text", "黄昏的港湾"}));

    TapOn("Open");
    RunFor(0.25);
    const CanvasGroup& panel = Find<CanvasGroup>("Panel");
    EXPECT_EQ(panel.transform().localScale(), Vec2(1));
    EXPECT_THAT(Sight::Buttons(), ElementsAre("Continue", "Close"));
    Photograph("gallery-overlay.png");

    TapOn("Close");
    RunFor(0.2);
    EXPECT_THAT(Sight::Texts(), Not(Contains("Level 7")));
}
