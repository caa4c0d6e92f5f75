/*
 * Checks how descriptions are found by id, by type and by condition, and how the list of links
 * behind them is kept. A search goes from the database to the linker, which knows ids, paths and
 * type names, and then through the loader to the asset at the link's path. Assets are loaded only
 * when a search needs them, and the count of loads per path shows how far a search went and what
 * it kept. A link's type name and the type of its asset can differ, and several tests turn on
 * that.
 */
#include "foundation/descriptions/AssetManagerDescriptionLoader.h"
#include "foundation/descriptions/DescriptionDatabase.h"
#include "foundation/descriptions/InlineAssetManager.h"
#include "foundation/descriptions/ScriptableDescriptionLinker.h"
#include "host/core/TypeBuilder.h"
#include "support/FoundationTest.h"

namespace Orchard {

using Corvantine::Descriptions::Description;

// A common base for searches over several types. Its constructor is protected, so only the derived
// types can be made.
struct Fruit : Description {
    static void Describe(TypeBuilder<Fruit>& type) {
        type.Base<Description>().Field("sweetness", &Fruit::sweetness);
    }
    int sweetness = 0;

protected:
    Fruit() = default;
};

struct Apple : Fruit {
    static void Describe(TypeBuilder<Apple>& type) { type.Base<Fruit>(); }
};

struct Pear : Fruit {
    static void Describe(TypeBuilder<Pear>& type) { type.Base<Fruit>(); }
};

struct Stone : Description {
    static void Describe(TypeBuilder<Stone>& type) { type.Base<Description>(); }
};

void RegisterTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    // Fruit is not in this list, although the tests search by it: it serves only as the base of
    // Apple and Pear.
    types.Add<Apple, Pear, Stone>();
}

namespace {

using Corvantine::Descriptions::AssetManagerDescriptionLoader;
using Corvantine::Descriptions::DescriptionDatabase;
using Corvantine::Descriptions::DescriptionLink;
using Corvantine::Descriptions::ScriptableDescriptionLinker;

// The path is optional because a missing one and an empty one lead to different failures.
std::shared_ptr<DescriptionLink> Link(int id, std::optional<std::string> path, std::string typeName) {
    auto link = std::make_shared<DescriptionLink>();
    link->Id = id;
    link->Path = std::move(path);
    link->typeName = std::move(typeName);
    return link;
}

/// Apples and pears interleaved, so that the order by type differs from the order of the list.
constexpr std::string_view Links = R"(
is: ScriptableDescriptionLinker
links:
  - {Id: 1, Path: Fruit/Apple1, typeName: Apple}
  - {Id: 2, Path: Fruit/Pear2, typeName: Pear}
  - {Id: 3, Path: Fruit/Apple3, typeName: Apple}
  - {Id: 4, Path: Fruit/Gone, typeName: Pear}
  - {Id: 5, Path: Stone5, typeName: Stone}
  - {Id: 6, Path: Fruit/Pear2, typeName: Apple}
)";

// Two of the six links are odd on purpose. Link 4 has no asset behind its path, and link 6 calls
// itself an apple but points to the pear of link 2.
class DescriptionDatabaseTest : public HostTest {
protected:
    DescriptionDatabaseTest() : HostTest(RegisterTypes) {
        assets.Add("Linker", Links);
        assets.Add("Fruit/Apple1", "{is: Apple, id: 1, sweetness: 7}");
        assets.Add("Fruit/Pear2", "{is: Pear, id: 2, sweetness: 3}");
        assets.Add("Fruit/Apple3", "{is: Apple, id: 3, sweetness: 9}");
        assets.Add("Stone5", "{is: Stone, id: 5}");
        linker = content.Load<ScriptableDescriptionLinker>("Linker");
        // The database can be made only here, since its linker has to be loaded from the content
        // first; this is why the member is optional.
        database.emplace(linker, &loader);
    }

    // These are the ids in the assets, not those of the links: what link 6 finds shows up as 2.
    static std::vector<int> Ids(const auto& descriptions) {
        std::vector<int> ids;
        for (const auto& description : descriptions) ids.push_back(description->Id());
        return ids;
    }

    // The order of the members matters: the loader takes the address of assets, and the database
    // that of the loader, so each is made before its user and destroyed after it.
    InlineAssetManager assets{content};
    Ref<ScriptableDescriptionLinker> linker;
    AssetManagerDescriptionLoader loader{&assets};
    std::optional<DescriptionDatabase> database;
};

TEST_F(DescriptionDatabaseTest, AnIdGivesItsDescriptionOnlyAsItsOwnTypeAndLoadsItOnce) {
    EXPECT_FALSE(database->FindDescription<Pear>(1));
    const Ref<Apple> apple = database->FindDescription<Apple>(1);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->sweetness, 7);
    EXPECT_FALSE(database->FindDescription<Stone>(1));
    EXPECT_EQ(database->FindDescription<Fruit>(1), apple);
    // Id 1 has been asked for four times by now, twice with a type that does not fit, and its
    // asset was loaded just once.
    EXPECT_EQ(assets.LoadCount("Fruit/Apple1"), 1);

    EXPECT_FALSE(database->FindDescription<Fruit>(99));
    // The link says apple, the asset is a pear: what is there counts.
    EXPECT_FALSE(database->FindDescription<Apple>(6));
    // The type is judged by the loaded asset, so link 6 yields a pear although its type name says
    // apple.
    EXPECT_TRUE(database->FindDescription<Pear>(6));
}

TEST_F(DescriptionDatabaseTest, ATypeGivesItsDescriptionsGroupedByTypeInTheOrderTheTypesFirstCome) {
    // The links are taken by type name: 1, 3 and 6 as apples, then 2 and 4 as pears. Link 6 gives
    // the pear with id 2, link 2 gives it again, and link 4 gives nothing, which makes 1, 3, 2, 2.
    EXPECT_EQ(Ids(database->FindDescriptions<Fruit>()), (std::vector{1, 3, 2, 2}));
    // Unlike a search by id, this one picks links by their type name first, so link 6 is not among
    // the pears and 2 comes once.
    EXPECT_EQ(Ids(database->FindDescriptions<Pear>()), (std::vector{2}));
    EXPECT_EQ(Ids(database->FindDescriptions<Description>()), (std::vector{1, 3, 2, 2, 5}));
    EXPECT_EQ(database->FindDescription<Fruit>()->Id(), 1);
    EXPECT_EQ(database->FindDescription<Pear>()->Id(), 2);
    EXPECT_EQ(Ids(database->FindDescriptions<Fruit>([](const Fruit& fruit) { return fruit.sweetness > 5; })),
              (std::vector{1, 3}));
}

TEST_F(DescriptionDatabaseTest, ASearchWithAConditionLoadsNoFurtherThanItsFirstMatch) {
    const Ref<Fruit> sweet =
        database->FindDescription<Fruit>([](const Fruit& fruit) { return fruit.sweetness > 8; });
    ASSERT_TRUE(sweet);
    EXPECT_EQ(sweet->Id(), 3);
    // Apples come first: 7 is too little, 9 fits, and the search ends. In the order of the list,
    // Pear2 would have been loaded before Apple3.
    EXPECT_EQ(assets.LoadCount("Fruit/Pear2"), 0);
    EXPECT_FALSE(database->FindDescription<Fruit>([](const Fruit&) { return false; }));
}

TEST_F(DescriptionDatabaseTest, AnAssetThatCannotBeLoadedYieldsNothingAndIsTriedAgainEachTime) {
    EXPECT_EQ(Ids(database->FindDescriptions<Pear>()), (std::vector{2}));
    EXPECT_FALSE(database->FindDescription<Pear>(4));
    // One attempt for the list and one for the id, so a failure is not remembered. The pear that
    // did load is kept and not loaded again.
    EXPECT_EQ(assets.LoadCount("Fruit/Gone"), 2);
    EXPECT_EQ(assets.LoadCount("Fruit/Pear2"), 1);
}

// The linker accepts both links; the failure comes only when a search has to load from the path.
TEST_F(DescriptionDatabaseTest, ALinkWithoutAPathIsAnArgumentFailure) {
    linker->AddLink(Link(7, std::nullopt, "Stone"));
    linker->AddLink(Link(8, "", "Stone"));
    EXPECT_THROW(database->FindDescription<Stone>(7), ArgumentNullException);
    EXPECT_THAT([&] { database->FindDescription<Stone>(8); },
                testing::ThrowsMessage<ArgumentException>("value of 'path' cannot be empty."));
}

TEST_F(DescriptionDatabaseTest, TheLinkerKeepsItsTablesInStepWithItsList) {
    EXPECT_EQ(linker->FindLink(3)->Path, "Fruit/Apple3");
    EXPECT_FALSE(linker->FindLink(42));
    // A search by type gives the first link with that type name, here 2 and not 4.
    EXPECT_EQ(linker->FindLink(TypeRegistry::Get().Require<Pear>())->Id, 2);

    EXPECT_THAT(
        [&] { linker->AddLink(Link(3, "Fruit/Pear2", "Pear")); },
        testing::ThrowsMessage<InvalidOperationException>("Link with id 3 already exists in linker."));
    EXPECT_THROW(linker->AddLink(Link(9, "Plum", "Plum")), InvalidOperationException);
    EXPECT_THROW(linker->AddLink(nullptr), ArgumentNullException);
    // Still six, so none of the three refused links has left a trace in the list.
    EXPECT_EQ(linker->Links().size(), 6u);

    EXPECT_TRUE(linker->RemoveLink(*linker->FindLink(1)));
    // Link 1 is already out, so a new link with the same values has nothing to remove, and the
    // answer is false.
    EXPECT_FALSE(linker->RemoveLink(*Link(1, "Fruit/Apple1", "Apple")));
    EXPECT_FALSE(linker->FindLink(1));
    // Of the remaining apple links 3 and 6, the latter leads to a pear and is left out.
    EXPECT_EQ(Ids(database->FindDescriptions<Apple>()), (std::vector{3}));
    EXPECT_EQ(linker->FindLinks<DescriptionLink>().size(), 5u);
}

// The rules that AddLink applies to ids and type names also hold for a list read from content: the
// linker is refused as a whole, not loaded without the bad link.
TEST_F(DescriptionDatabaseTest, ALinkerWithARepeatedIdOrAnUnknownTypeDoesNotLoad) {
    assets.Add(
        "Twice",
        "{is: ScriptableDescriptionLinker, links: [{Id: 1, typeName: Apple}, {Id: 1, typeName: Pear}]}");
    assets.Add("Unknown", "{is: ScriptableDescriptionLinker, links: [{Id: 1, typeName: Plum}]}");
    EXPECT_ANY_THROW(content.Load<ScriptableDescriptionLinker>("Twice"));
    EXPECT_ANY_THROW(content.Load<ScriptableDescriptionLinker>("Unknown"));
}

} // namespace
} // namespace Orchard
