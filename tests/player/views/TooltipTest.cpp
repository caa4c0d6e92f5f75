/*
 * Runs tooltips with a real manager, localisation and canvas input, from the tap that opens one to
 * the press, timer or call that closes it. The manager keeps at most one active tooltip, and its
 * own object is active only while there is one to watch the pointer for. Tests build scenes from
 * YAML whose objects receive the locator as they are instantiated, so the fixture registers the
 * localisation and the manager beforehand. The later tests cover placement: drawing above the
 * holding canvas and scrolling a shelf until the tooltip fits.
 */
#include "foundation/RegisterTypes.h"
#include "foundation/descriptions/InlineAssetManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "host/scene/SceneObject.h"
#include "host/scene/Template.h"
#include "host/ui/canvas/Canvas.h"
#include "host/ui/canvas/Label.h"
#include "host/ui/controls/ScrollView.h"
#include "player/RegisterTypes.h"
#include "player/views/Tooltip.h"
#include "player/views/TooltipManager.h"
#include "shell/RegisterTypes.h"
#include "support/HostTest.h"

namespace {

void RegisterTypes(TypeRegistry& types) {
    // Given to the base fixture's constructor, which runs before the body below adds YAML that
    // names these types.
    RegisterFoundationTypes(types);
    RegisterShellTypes(types);
    RegisterPlayerTypes(types);
}

/// The manager as start-up makes it, with the game's localisation, and content that is given the locator
/// before it wakes, as a view's is.
class TooltipTest : public HostTest {
protected:
    TooltipTest() : HostTest(RegisterTypes) {
        localizationAssets.Add("BalanceData/Localization/LanguagesMeta",
                               "{is: LanguagesMetaDescription, languages: {en: English}}");
        localizationAssets.Add("BalanceData/Localization/en", R"(
            is: LanguageDescription
            Coin: Coins
            CoinTooltip: Buy tasks and boosters with them.
            Life: Lives
            LifeTooltip: One is taken when a level starts.)");
        content.Add("Items/Coin", "{is: ItemDescription, id: 1001, displayName: Coin}");
        content.Add("Items/Life", "{is: ItemDescription, id: 1002, displayName: Life}");
        // The language files have to be in the assets before this call, which gets a pointer to
        // them.
        localization = Corvantine::I18n::CreateLocalization(&localizationAssets, "LanguageCode");
        locator.Register(Ref<Tracked>(localization.get()));

        managerObject = SceneObject::Create("Tooltip Manager");
        // Kept across scenes, since the locator goes on pointing at this manager.
        managerObject->KeepAcrossScenes();
        manager = managerObject->AddComponent<TooltipManager>();
        locator.Register(Ref<Tracked>(manager));
    }

    Ref<SceneObject> Instantiate(std::string_view yaml) {
        // Each call gets a path of its own, Content1, Content2 and so on, so one test can load
        // several templates without one replacing another.
        const std::string path = fmt::format("Content{}", ++instantiated_);
        content.Add(path, yaml);
        const Ref<SceneObject> root =
            ServiceLocatorExtensions::Instantiate(locator, content.Load<Template>(path)->root());
        RunFrames();
        return root;
    }

    template <class T>
    static Ref<T> Of(const Ref<SceneObject>& root, std::string_view name) {
        // The name is a path from the root and must exist, as the result of Find() is used
        // unchecked.
        return root->Find(name)->GetComponent<T>();
    }

    /// The middle of an object, where a finger taps it.
    static Vec2 On(const Ref<SceneObject>& root, std::string_view name) {
        const Ref<SceneObject> object = root->Find(name);
        // Bounds are in world units while taps are in screen units, so the centre is converted
        // through the root canvas.
        return Canvas::RootOf(*object)->WorldToScreen(RectTransform::Ensure(*object).worldBounds().center());
    }

    // Declared before the localisation that is given its address, so it is destroyed after it.
    InlineAssetManager localizationAssets{content};
    std::unique_ptr<Corvantine::I18n::Localization> localization;
    Corvantine::ServiceLocator locator;
    Ref<SceneObject> managerObject;
    Ref<TooltipManager> manager;

private:
    int instantiated_ = 0;
};

/// Two items along the bottom of a shop, with their tooltips above them.
constexpr std::string_view Shop = R"(
components: {Canvas: {}}
children:
  - name: Panel
    components: {RectTransform: {anchor: Stretch}, Canvas: {overrideSorting: true}}
    children:
      - {name: Coin, components: {RectTransform: {anchor: BottomLeft, size: 200}, Image: {},
                                  TooltipClickTrigger: {tooltip: CoinTip}}}
      - {name: Life, components: {RectTransform: {anchor: BottomRight, size: 200}, Image: {},
                                  TooltipClickTrigger: {tooltip: LifeTip}}}
      - name: CoinTip
        components: {RectTransform: {size: [400, 200]}, Tooltip: {itemDescription: Items/Coin,
                                                                  title: CoinTitle, description: CoinText}}
        children:
          - {name: CoinTitle, components: {Label: {}}}
          - {name: CoinText, components: {Label: {}}}
      - name: LifeTip
        components: {RectTransform: {size: [400, 200]}, Tooltip: {itemDescription: Items/Life, showDuration: 3,
                                                                  title: LifeTitle}}
        children: [{name: LifeTitle, components: {Label: {}}}]
  - {name: Sea, components: {RectTransform: {anchor: Top, size: 300}}}
)";

TEST_F(TooltipTest, ATapOpensOneTooltipAndTheNextPressAnywhereClosesIt) {
    const Ref<SceneObject> shop = Instantiate(Shop);
    const Ref<Tooltip> coin = Of<Tooltip>(shop, "Panel/CoinTip");
    const Ref<Tooltip> life = Of<Tooltip>(shop, "Panel/LifeTip");
    EXPECT_FALSE(coin->object().activeSelf()) << "Tooltips wait out of sight";
    EXPECT_FALSE(managerObject->activeSelf());

    Tap(On(shop, "Panel/Coin"));
    // Showing has to switch the object on as well, since it waited inactive.
    EXPECT_TRUE(coin->isShowing());
    EXPECT_TRUE(coin->object().activeInHierarchy());
    EXPECT_EQ(manager->activeTooltip(), coin);
    EXPECT_EQ(Of<Label>(shop, "Panel/CoinTip/CoinTitle")->text(), "Coins");
    EXPECT_EQ(Of<Label>(shop, "Panel/CoinTip/CoinText")->text(), "Buy tasks and boosters with them.");

    // The press closes the one that is up, and the click opens the other.
    Press(On(shop, "Panel/Life"));
    EXPECT_FALSE(coin->isShowing());
    EXPECT_FALSE(coin->object().activeSelf());
    Release(On(shop, "Panel/Life"));
    EXPECT_TRUE(life->isShowing());
    EXPECT_FALSE(coin->isShowing());
    EXPECT_EQ(manager->activeTooltip(), life);

    // Its own trigger closes it on the press and opens it again on the click.
    Press(On(shop, "Panel/Life"));
    EXPECT_FALSE(life->isShowing());
    Release(On(shop, "Panel/Life"));
    EXPECT_TRUE(life->isShowing());

    Tap(On(shop, "Sea"));
    EXPECT_FALSE(life->isShowing());
    EXPECT_FALSE(manager->activeTooltip());
    EXPECT_FALSE(managerObject->activeSelf()) << "Nothing is left to watch the pointer for";

    Tap(On(shop, "Panel/Coin"));
    EXPECT_TRUE(coin->isShowing()) << "The same one opens again";
}

TEST_F(TooltipTest, ATimedTooltipHidesItselfOnceAndShowingItAgainMeanwhileChangesNothing) {
    const Ref<SceneObject> shop = Instantiate(Shop);
    const Ref<Tooltip> life = Of<Tooltip>(shop, "Panel/LifeTip");
    int shown = 0;
    int hidden = 0;
    life->onShow.Subscribe(life, [&] { ++shown; });
    life->onHide.Subscribe(life, [&] { ++hidden; });

    Tap(On(shop, "Panel/Life"));
    // This tooltip has a showDuration of 3. At 2 seconds it is shown again by both routes, and
    // neither may raise onShow or restart the time: it is still up at 2.9 seconds and gone at 3.1,
    // where a restart would have kept it until 5.
    RunFor(2);
    life->Show();
    manager->Activate(life);
    EXPECT_EQ(shown, 1);

    RunFor(0.9);
    EXPECT_TRUE(life->isShowing()) << "Its time counts from the first showing";
    RunFor(0.2);
    EXPECT_FALSE(life->isShowing());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(manager->activeTooltip());
    EXPECT_FALSE(managerObject->activeSelf());

    // Long enough for a timer left over from the second showing to fire, which would raise onHide
    // again.
    RunFor(5);
    EXPECT_EQ(hidden, 1);
}

TEST_F(TooltipTest, ATooltipThatCannotComeUpIsNotHeldOpen) {
    const Ref<SceneObject> shop = Instantiate(Shop);
    const Ref<Tooltip> coin = Of<Tooltip>(shop, "Panel/CoinTip");
    const Ref<SceneObject> shelf = Instantiate("components: {Canvas: {}}");
    // Under an inactive parent the tooltip cannot become active in the hierarchy, whatever its own
    // flag says.
    coin->object().SetParent(shelf);
    shelf->SetActive(false);

    // The manager must let go of a tooltip that did not come up. Otherwise it would count as
    // active and the manager's object would stay on with nothing to close.
    manager->Activate(coin);
    EXPECT_FALSE(coin->isShowing());
    EXPECT_FALSE(manager->activeTooltip());
    EXPECT_FALSE(managerObject->activeSelf());

    shelf->SetActive(true);
    manager->Activate(coin);
    EXPECT_TRUE(coin->isShowing()) << "It opens once it can";
}

TEST_F(TooltipTest, ATooltipDrawsAboveTheCanvasThatHoldsIt) {
    const Ref<SceneObject> shop = Instantiate(Shop);
    // Any value other than the default will do, as the tooltip's order is taken from the canvas
    // that holds it: 7 + 1 = 8.
    Of<Canvas>(shop, "Panel")->SetSortingOrder(7);
    Tap(On(shop, "Panel/Coin"));
    // Fetched after the tap, because the template gives CoinTip no canvas; it gets one by being
    // shown.
    const Ref<Canvas> own = Of<Canvas>(shop, "Panel/CoinTip");
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 8);
}

TEST_F(TooltipTest, ATooltipThatSticksOutOfAShelfScrollsTheShelfUntilItFitsAndGivesItBackItsWays) {
    struct Case {
        std::string_view scrolls;
        float x;     // of the tooltip's middle, from the shelf's left edge; the shelf is 400 wide
        float shift; // of the goods, in the shelf's units
    };
    // The tooltip is 100 wide, so it reaches 50 to each side of x. At 390 it ends at 440, 40 past
    // the shelf, so the goods move by -40. At 20 it starts at -30, so they move by 30. At 200 it
    // spans 150 to 250 and fits. In the last case it sticks out as in the first, but the shelf
    // does not scroll horizontally.
    for (const Case& c : {Case{"horizontal: true, vertical: false", 390, -40},
                          Case{"horizontal: true, vertical: false", 20, 30},
                          Case{"horizontal: true, vertical: false", 200, 0},
                          Case{"horizontal: false, vertical: true", 390, 0}}) {
        // The text is a format string: doubled braces come out as single ones, and the two bare
        // pairs take the scroll directions and x.
        const Ref<SceneObject> shelf = Instantiate(fmt::format(R"(
components: {{Canvas: {{}}}}
children:
  - name: Shelf
    components:
      RectTransform: {{size: [400, 200]}}
      ScrollView: {{content: Goods, {}, inertia: true, movement: Elastic}}
    children:
      - name: Goods
        components: {{RectTransform: {{anchor: Left, pivot: [0, 0.5], size: [400, 200]}}}}
        children:
          - name: Tip
            position: [{}, 0]
            components: {{RectTransform: {{anchor: Left, pivot: [0.5, 0.5], size: [100, 50]}}, Tooltip: {{}}}}
)",
                                                               c.scrolls, c.x));
        const Ref<ScrollView> scroll = Of<ScrollView>(shelf, "Shelf");
        const Ref<Tooltip> tip = Of<Tooltip>(shelf, "Shelf/Goods/Tip");
        // Measured before showing, because the test compares how far the goods moved and not where
        // they are.
        const float before = RectTransform::Ensure(*shelf->Find("Shelf/Goods")).worldBounds().min.x;

        tip->Show();
        const Rect goods = RectTransform::Ensure(*shelf->Find("Shelf/Goods")).worldBounds();
        const Rect shelfBounds = scroll->viewport().worldBounds();
        // World units for one unit of the shelf, from its known width of 400. The expected shifts
        // are in shelf units, the measured bounds in world units.
        const float scale = shelfBounds.size().x / 400;
        EXPECT_NEAR(goods.min.x - before, c.shift * scale, 0.01) << c.x << " " << c.scrolls;
        // The goods are exactly as wide as the shelf, so a shift takes them beyond the normal
        // scroll limits; hence free movement and no inertia while the tooltip is up. Where nothing
        // moves, these settings are left unchecked.
        if (c.shift != 0) {
            EXPECT_EQ(scroll->movement, ScrollMovement::Unrestricted) << c.x;
            EXPECT_FALSE(scroll->inertia) << c.x;
        }

        // Hiding must restore both settings in each case, including those where nothing had to
        // scroll.
        tip->Hide();
        EXPECT_EQ(scroll->movement, ScrollMovement::Elastic) << c.x << " " << c.scrolls;
        EXPECT_TRUE(scroll->inertia) << c.x << " " << c.scrolls;
        // Takes the shelf down before the next case builds its own, so that no earlier canvas or
        // tooltip remains in the scene.
        shelf->Destroy();
        RunFrames();
    }
}

} // namespace
