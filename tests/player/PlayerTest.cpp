/*
 * Builds a complete player on top of the host, from descriptions written as YAML text to the
 * services, the account and the save files. TestDescriptions loads the text on demand and answers
 * lookups. Start wires the services, registers the commands and runs frames until the account
 * arrives or fails; Stop takes it all down, and Restart does both with the files kept, so a test
 * can see what was really saved. Content has to be added before Start. GiveBoth and Canonical help
 * tests to set and compare the live user and the record.
 */
#include "player/PlayerTest.h"

#include "foundation/RegisterTypes.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/BackupHandlerGameDataStore.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/saves/LocalDataStorage.h"
#include "foundation/saves/NodeGameDataStore.h"
#include "host/core/TypeBuilder.h"
#include "player/RegisterTypes.h"
#include "player/items/StackableComponent.h"
#include "player/validation/DecorationCommands.h"
#include "player/validation/LevelCommands.h"
#include "player/validation/RechargeableCommands.h"
#include "shell/RegisterTypes.h"

using namespace Corvantine::Serialization;

// Dropping the loaded set lets the next lookup include the new path. The vector returned by all()
// does not survive this.
void TestDescriptions::Add(const std::string& path, std::string_view yaml) {
    content_.Add(path, yaml);
    paths_.push_back(path);
    loaded_.reset();
}

// Loads on first use, in the order of Add. loaded_ is set before the loop, so a lookup made during
// loading sees the entries read so far instead of starting a second load. With a duplicate id,
// byId keeps the later description while the list holds both.
const std::vector<Ref<Description>>& TestDescriptions::all() {
    if (!loaded_) {
        loaded_.emplace();
        for (const std::string& path : paths_) {
            const Ref<Description> description = content_.Load<Description>(path);
            loaded_->all.push_back(description);
            loaded_->byId[description->Id()] = description;
        }
    }
    return loaded_->all;
}

// all() is called for its side effect: loaded_ must have a value before byId is read. An unknown
// id gives null.
Ref<Description> TestDescriptions::FindById(int id) {
    all();
    const auto found = loaded_->byId.find(id);
    return found == loaded_->byId.end() ? nullptr : found->second;
}

// Matches the exact dynamic type, so a description of a derived class is passed over. The first in
// order of Add wins, and no match gives an empty reference.
Ref<Description> TestDescriptions::FindFirst(const std::type_info& type) {
    for (const Ref<Description>& description : all()) {
        if (typeid(*description) == type) return description;
    }
    return {};
}

// The type is ignored and descriptions are offered until the visitor accepts one, so the visitor
// must check the type itself.
void TestDescriptions::VisitUntil(const std::type_info&, const Visitor& isDone) {
    for (const Ref<Description>& description : all()) {
        if (isDone(description)) return;
    }
}

PlayerTest::PlayerTest()
    : HostTest([](TypeRegistry& types) {
          RegisterFoundationTypes(types);
          RegisterShellTypes(types);
          RegisterPlayerTypes(types);
          types.Add<TestLevel, TestBooster, TestTutorial>();
      }) {}

// Runs Stop while the members and the host base are still alive.
PlayerTest::~PlayerTest() {
    Stop();
}

// The tests quote these ids, prices, maximums and starting counts, so a change here also changes
// what they must expect.
void PlayerTest::AddStandardContent() {
    // The extra text goes inside the braces and has to begin with a comma: stack(", maxCount: 3")
    // gives {is: StackableComponentDescription, id: 1, maxCount: 3}.
    const auto stack = [](const std::string& more = "") {
        return "{is: StackableComponentDescription, id: 1" + more + "}";
    };
    descriptions.Add("Items/Coins", "{is: TestBooster, id: 1001, componentDescriptions: [" +
                                        stack(", permanent: true") + "]}");
    // A refill costs 400 coins, more than the 100 a player starts with. The stack comes first in
    // the list; the test that pops the last component from the record relies on that.
    descriptions.Add(
        "Items/Lives",
        "{is: LifeItemDescription, id: 1002, componentDescriptions: [" +
            stack(", maxCount: 5, permanent: true") +
            ", {is: RechargeableComponentDescription, id: 3, rechargeDuration: 1800, refillCosts: "
            "{costs: [{is: ResourceCostDescription, resourceItemDescription: Items/Coins, "
            "count: 400}]}}]}");
    descriptions.Add("Items/Stars", "{is: TestBooster, id: 1003, componentDescriptions: [" +
                                        stack(", permanent: true") + "]}");
    descriptions.Add("Items/Promo", "{is: TestBooster, id: 1004, componentDescriptions: [" +
                                        stack(", permanent: true") + "]}");
    descriptions.Add("Items/Paid", "{is: TestBooster, id: 1005, componentDescriptions: [" +
                                       stack(", permanent: true") + "]}");
    // The order of the costs matters: Promo pays its 2 first, and the 5 cash then come from what
    // is left there and from Paid.
    descriptions.Add(
        "Items/Booster",
        "{is: TestBooster, id: 2001, componentDescriptions: [" + stack(", maxCount: 3") +
            "], refillCosts: {costs: [{is: ResourceCostDescription, resourceItemDescription: Items/Promo, "
            "count: 2}, {is: CashCostDescription, count: 5}]}}");
    // This has no stack component, so several gems are separate items, and GiveBoth, which sets a
    // stack count, does not suit them.
    descriptions.Add("Items/Gem", "{is: ItemDescription, id: 2002}");
    descriptions.Add("Items/TutorialState", "{is: TutorialStateItemDescription, id: 1102}");
    for (int number = 1; number <= 3; ++number) {
        descriptions.Add("Levels/L" + std::to_string(number),
                         "{is: TestLevel, id: " + std::to_string(4000 + number) + "}");
    }
    // Coins come first and carry no chance, so a win can be expected to report them at the front.
    descriptions.Add("Items/Pack",
                     "{is: LevelPackItemDescription, id: 3001, levels: [Levels/L1, Levels/L2, Levels/L3], "
                     "levelRewards: {rewards: ["
                     "{is: ResourceRangeRewardDescription, resourceItemDescription: Items/Coins, min: 1, "
                     "max: 50}, "
                     "{is: ResourceRewardDescription, resourceItemDescription: Items/Stars, count: 1, "
                     "chance: 0.5}, "
                     "{is: WeightedResourceRangeRewardDescription, min: 1, max: 3, "
                     "resourceItemDescriptions: [Items/Gem, Items/Booster], weights: [1, 1]}]}}");
    descriptions.Add("Tasks/Paint",
                     "{is: DecorationAreaTaskDescription, id: 5101, costs: {costs: "
                     "[{is: ResourceCostDescription, resourceItemDescription: Items/Stars, "
                     "count: 1}]}}");
    descriptions.Add("Tasks/Roof",
                     "{is: DecorationAreaTaskDescription, id: 5102, costs: {costs: "
                     "[{is: ResourceCostDescription, resourceItemDescription: Items/Stars, "
                     "count: 2}, {is: ResourceCostDescription, resourceItemDescription: "
                     "Items/Coins, count: 5}]}}");
    // ignoreProgression lets Harbour be completed while this task is still open. It costs a star
    // all the same, and Quay lists it too.
    descriptions.Add("Tasks/Flag",
                     "{is: DecorationAreaTaskDescription, id: 5103, ignoreProgression: true, "
                     "costs: {costs: [{is: ResourceCostDescription, resourceItemDescription: "
                     "Items/Stars, count: 1}]}}");
    descriptions.Add("Customizations/Blue",
                     "{is: DecorationCustomizationDescription, id: 5201, costs: {costs: "
                     "[{is: ResourceCostDescription, resourceItemDescription: Items/Coins, count: 3}]}}");
    descriptions.Add(
        "Items/Harbour",
        "{is: DecorationAreaItemDescription, id: 5001, tasks: [Tasks/Paint, Tasks/Roof, Tasks/Flag], "
        "rewards: {rewards: ["
        "{is: ResourceRangeRewardDescription, resourceItemDescription: Items/Coins, min: 10, "
        "max: 100}, "
        "{is: ResourceRangeRewardDescription, resourceItemDescription: Items/Gem, min: 1, "
        "max: 2}]}}");
    descriptions.Add("Items/Quay", "{is: DecorationAreaItemDescription, id: 5002, tasks: [Tasks/Flag]}");
    descriptions.Add("Items/Town",
                     "{is: DecorationAreaGroupItemDescription, id: 5000, areaDescriptions: [Items/Harbour, "
                     "Items/Quay]}");
    descriptions.Add("Tutorials/First",
                     "{is: TestTutorial, id: 6001, rewards: {rewards: [{is: ResourceRewardDescription, "
                     "resourceItemDescription: Items/Coins, count: 10}, {is: ResourceRewardDescription, "
                     "resourceItemDescription: Items/Gem, count: 2}]}}");
    // Stars, Promo and Paid start at 0 but must be listed, because GiveBoth sets the count of an
    // item the player already has. Harbour and Quay are left out, so they start locked and a test
    // has to unlock them.
    descriptions.Add("InitialItems",
                     "{is: InitialItemsDescription, id: 3, initialItems: ["
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Coins, count: 100}, "
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Lives, count: 5}, "
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Stars, count: 0}, "
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Promo, count: 0}, "
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Paid, count: 0}, "
                     "{is: ResourceItemReferenceDescription, itemDescription: Items/Booster, count: 3}, "
                     "{is: ItemReferenceDescription, itemDescription: Items/TutorialState}, "
                     "{is: ItemReferenceDescription, itemDescription: Items/Pack}, "
                     "{is: ItemReferenceDescription, itemDescription: Items/Town}]}");
}

// Kept as a void function so that it can use ASSERT_TRUE, which a fixture constructor cannot; the
// constructors call this instead.
void PlayerTest::Start() {
    DescriptionDatabase::SetInstance(&descriptions);
    serializer = Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    const auto storeIn = [&](const Files::Path& path) {
        return std::make_shared<NodeGameDataStore<LocalUserNode>>(std::make_shared<LocalDataStorage>(path),
                                                                  serializer, LocalUserNode::IsRecord);
    };
    store =
        std::make_shared<BackupHandlerGameDataStore<LocalUserNode>>(storeIn(primary()), storeIn(backup()));

    locator = std::make_unique<Corvantine::ServiceLocator>();
    locator->Register(Ref<Tracked>(&descriptions));
    gameActionQueue = std::make_unique<GameActionQueue>(*locator);
    locator->Register(Ref<Tracked>(gameActionQueue.get()));
    coroutineManager = SceneObject::Create("Launcher")->AddComponent<Corvantine::RuntimeCoroutineManager>();
    locator->Register(coroutineManager.As<Tracked>());

    userService = std::make_unique<OfflineUserService>(coroutineManager, &descriptions, store);
    // The leading :: names the coroutine type, since Task alone finds the fixture's own function.
    // Loading moves on with the frames, and after 100 of them the assertion fails instead of the
    // test hanging.
    const ::Task<> load = userService->InitializeAsync();
    for (int frame = 0; frame < 100 && !load.isDone(); ++frame) RunFrames();
    ASSERT_TRUE(load.isDone());
    locator->Register(Ref<Tracked>(userService.get()));
    accountService = std::make_unique<OfflineAccountService>();
    locator->Register(Ref<Tracked>(accountService.get()));
    validationService = std::make_unique<OfflineValidationService>();
    locator->Register(Ref<Tracked>(validationService.get()));
    // Comes after the user and account services are registered, so that they can be found in the
    // locator.
    validationService->AssignServices(*locator);

    userFactory = std::make_unique<LocalUserFactory>(*locator);
    userManager = std::make_unique<UserManager>(userFactory.get(), userService.get(), validationService.get(),
                                                *locator);
    accountManager = std::make_unique<AccountManager>(accountService.get(), userManager.get(),
                                                      socialPlatforms, gameActionQueue.get());
    locator->Register(Ref<Tracked>(accountManager.get()));

    // Repeated on each Start, since the validation service is new each time. A command type that a
    // test runs belongs in this list.
    validationService->RegisterCommand<CompleteLevelValidationCommand>();
    validationService->RegisterCommand<AttemptLevelValidationCommand>();
    validationService->RegisterCommand<UseResourceItemValidationCommand>();
    validationService->RegisterCommand<RefillResourceItemValidationCommand>();
    validationService->RegisterCommand<ChargeRechargeableItemValidationCommand>();
    validationService->RegisterCommand<RefillRechargeableItemValidationCommand>();
    validationService->RegisterCommand<DeductRechargeableItemValidationCommand>();
    validationService->RegisterCommand<AddRechargeableItemValidationCommand>();
    validationService->RegisterCommand<CompleteTaskValidationCommand>();
    validationService->RegisterCommand<SetTaskCustomizationValidationCommand>();
    validationService->RegisterCommand<MarkTaskCompleteSeenValidationCommand>();
    validationService->RegisterCommand<UnlockAreaValidationCommand>();
    validationService->RegisterCommand<CompleteAreaValidationCommand>();
    validationService->RegisterCommand<AddResourceItemValidationCommand>();

    // The hook runs when services and commands exist but no account has been requested yet.
    // Clearing startError keeps an error from an earlier Start out of this one.
    if (beforeAccount) beforeAccount();
    startError.reset();
    bool arrived = false;
    accountManager->TryGetAccount(
        "",
        [&](bool, LocalUser&) {
            arrived = true;
            if (onAccount) onAccount();
        },
        [&](const std::string& error) { startError = error; });
    for (int frame = 0; frame < 100 && !arrived && !startError; ++frame) RunFrames();
    // An error is not a failure here; it stays in startError for the test to look at. Getting
    // neither an error nor an account within 100 frames is one.
    if (!startError) {
        ASSERT_TRUE(arrived);
    }
}

// Goes from the users to what they use: the managers hold raw pointers to the services, and the
// user service is built on the store, so the store goes last. Null pointers are fine, so a second
// call, or one before Start, does nothing.
void PlayerTest::Stop() {
    if (accountManager) accountManager->Destroy();
    accountManager.reset();
    userManager.reset();
    userFactory.reset();
    validationService.reset();
    accountService.reset();
    userService.reset();
    gameActionQueue.reset();
    locator.reset();
    store.reset();
}

// The content added earlier is used again, but services and host are new. Take the user, the
// record and descriptions from the fixture again afterwards instead of keeping references.
void PlayerTest::Restart() {
    Stop();
    descriptions.Forget();
    RestartHost();
    Start();
}

void PlayerTest::SettleSaves() {
    RunFrames(3);
}

// Reads the primary file directly, past the store and its backup. The first three characters are
// cut off before parsing, and a shorter file makes substr throw. The result is separate from
// record().
std::shared_ptr<LocalUserNode> PlayerTest::LoadFromDisk() {
    return serializer->Deserialize<LocalUserNode>(files.Read(primary()).substr(3));
}

// Replaces the count instead of adding to it, without running a command. The item must be in both
// places and have a stack, since the lookups are dereferenced. The record takes the number as
// given, with no maximum applied.
void PlayerTest::GiveBoth(const std::string& name, int count) {
    const ItemDescription& description = Item(name);
    user().FindItem(description.Id())->stackableComponent()->SetCount(count);
    LocalUserNodeExtensions::FindItemComponent<StackableComponentNode>(record(), description.Id())->count =
        count;
}

// Gives the record as text with item uids set to 0, so that records alike but for those uids
// compare equal; the order of the items still counts.
std::string PlayerTest::Canonical(const LocalUserNode& node) {
    const auto serializer = Json::JsonNodeSerializer::CreateStandard("Glimmerwharfs");
    auto copy = std::make_shared<LocalUserNode>(node);
    // Copying the node copies pointers to its items and not the items. The copy therefore gets a
    // fresh list filled with clones made through the serializer, or zeroing uid would change the
    // caller's record.
    copy->items.emplace();
    for (const auto& item : NodesOf(node.items)) {
        auto clone = serializer->Deserialize<ItemNode>(serializer->Serialize(item));
        clone->uid = 0;
        copy->items->push_back(clone);
    }
    return serializer->Serialize(copy);
}
