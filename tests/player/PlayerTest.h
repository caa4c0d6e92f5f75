#pragma once

#include <map>
#include <optional>

#include "foundation/actions/GameActionQueue.h"
#include "foundation/descriptions/IDescriptionDatabase.h"
#include "foundation/saves/IGameDataStore.h"
#include "foundation/saves/INodeSerializer.h"
#include "foundation/services/ServiceLocator.h"
#include "host/core/TypeBuilder.h"
#include "player/account/AccountManager.h"
#include "player/account/OfflineAccountService.h"
#include "player/items/ItemDescription.h"
#include "player/items/LocalUser.h"
#include "player/progress/DecorationAreaItem.h"
#include "player/progress/LevelPackItem.h"
#include "player/record/LocalUserNodeExtensions.h"
#include "player/requirements/IRequirementContext.h"
#include "player/tutorials/TutorialDescription.h"
#include "player/user/OfflineUserService.h"
#include "player/user/UserManager.h"
#include "player/validation/OfflineValidationService.h"
#include "support/FullDisk.h"
#include "support/HostTest.h"

/// A level, as far as the player's record knows one.
class TestLevel final : public BaseLevelDescription {
public:
    static void Describe(TypeBuilder<TestLevel>& type) { type.Base<BaseLevelDescription>(); }
};

/// Answers each kind of question as the test sets it, and counts the questions.
class TestRequirementContext final : public IRequirementContext {
public:
    bool HasCompletedTask(const DecorationAreaTaskDescription&) const override {
        return Ask(isTaskCompleted);
    }
    bool HasCompletedTutorial(const TutorialDescription&) const override { return Ask(isTutorialCompleted); }
    bool HasCompletedLevel(const BaseLevelDescription&) const override { return Ask(isLevelCompleted); }
    bool IsViewActive(const AssetReference<Template>&) const override { return Ask(isViewActive); }
    bool IsLevelActive(const BaseLevelDescription&) const override { return Ask(isLevelActive); }

    bool isTaskCompleted = false;
    bool isTutorialCompleted = false;
    bool isLevelCompleted = false;
    bool isViewActive = false;
    bool isLevelActive = false;
    mutable int asked = 0;

private:
    bool Ask(bool answer) const {
        ++asked;
        return answer;
    }
};

/// A booster of the kind that the puzzle defines.
class TestBooster final : public ResourceItemDescription {
public:
    static void Describe(TypeBuilder<TestBooster>& type) { type.Base<ResourceItemDescription>(); }
};

/// A tutorial with no script: it is completed by the test.
class TestTutorial final : public TutorialDescription {
public:
    static void Describe(TypeBuilder<TestTutorial>& type) { type.Base<TutorialDescription>(); }
    Ref<ITutorialScript> CreateTutorialScriptManager(TutorialManager&, IServiceLocator&) const override {
        return {};
    }
};

/// The descriptions that a test wrote, found by id and by type as the game's database finds its own.
class TestDescriptions final : public Tracked, public IDescriptionDatabase {
public:
    explicit TestDescriptions(InlineContent& content) : content_(content) {}

    void Add(const std::string& path, std::string_view yaml);

    /// The assets belong to one host: they are loaded again after a restart.
    void Forget() { loaded_.reset(); }

    template <class T>
    T& Get(const std::string& path) {
        return *content_.Load<T>(path);
    }

private:
    const std::vector<Ref<Description>>& all();
    Ref<Description> FindById(int id) override;
    Ref<Description> FindFirst(const std::type_info& type) override;
    void VisitUntil(const std::type_info& type, const Visitor& isDone) override;

    InlineContent& content_;
    std::vector<std::string> paths_;
    struct Loaded {
        std::vector<Ref<Description>> all;
        std::unordered_map<int, Ref<Description>> byId;
    };
    std::optional<Loaded> loaded_;
};

/// The player's floor as the game puts it together: a save file in the data folder, the offline services,
/// the user manager and the account manager, and every command. `Start` loads the player; `Restart` is the
/// next run of the game on the same files.
class PlayerTest : public HostTest {
protected:
    using Store = Corvantine::Serialization::IGameDataStore<LocalUserNode>;

    PlayerTest();
    ~PlayerTest() override;

    /// The game's items, costs and rewards, as small as the tests need them.
    void AddStandardContent();

    /// Builds the services and waits for the user. Fails the test when none comes.
    void Start();
    void Stop();
    void Restart();

    /// Runs frames until the saves that were asked for are on disk.
    void SettleSaves();

    /// The record as it is on disk now, read the way the game reads it.
    std::shared_ptr<LocalUserNode> LoadFromDisk();

    template <class T>
    Ref<T> Command() {
        return validationService->GetCommand<T>();
    }

    template <class T = ItemDescription>
    T& Item(const std::string& name) {
        return descriptions.Get<T>("Items/" + name);
    }
    TestLevel& Level(int number) { return descriptions.Get<TestLevel>("Levels/L" + std::to_string(number)); }
    DecorationAreaTaskDescription& Task(const std::string& name) {
        return descriptions.Get<DecorationAreaTaskDescription>("Tasks/" + name);
    }

    LocalUser& user() { return *accountManager->localUser(); }
    LocalUserNode& record() { return *userService->localUserNode(); }
    int LiveCount(const std::string& name) { return user().GetItemCount(Item(name)); }
    int SavedCount(const std::string& name) {
        return LocalUserNodeExtensions::GetItemCount(record(), Item(name));
    }

    /// Raises or lowers a stack in both records, around the commands.
    void GiveBoth(const std::string& name, int count);

    /// Runs a command and tells whether it succeeded.
    template <class T, class... Arguments>
    bool Run(Arguments&&... arguments) {
        std::optional<bool> outcome;
        Command<T>()->Run(
            std::forward<Arguments>(arguments)..., [&] { outcome = true; }, [&] { outcome = false; });
        EXPECT_TRUE(outcome.has_value()) << "no callback ran";
        return outcome.value_or(false);
    }

    /// The live record written out, with the uids left out: they differ between the records until a load.
    static std::string Canonical(const LocalUserNode& node);
    std::string LiveCanonical() { return Canonical(static_cast<LocalUserNode&>(*user().ToNode())); }

    Files& files = *platform.files;
    Files::Path primary() const { return files.dataFolder() / "json_save"; }
    Files::Path backup() const { return files.dataFolder() / "json_save_backup"; }

    TestDescriptions descriptions{content};
    std::shared_ptr<Corvantine::Serialization::INodeSerializer<std::string>> serializer;
    std::shared_ptr<Store> store;
    std::unique_ptr<Corvantine::ServiceLocator> locator;
    std::unique_ptr<GameActionQueue> gameActionQueue;
    Ref<ICoroutineManager> coroutineManager;
    std::unique_ptr<OfflineUserService> userService;
    std::unique_ptr<OfflineAccountService> accountService;
    std::unique_ptr<OfflineValidationService> validationService;
    std::unique_ptr<LocalUserFactory> userFactory;
    std::unique_ptr<UserManager> userManager;
    std::unique_ptr<AccountManager> accountManager;
    std::optional<std::string> startError;

    /// What the account manager is given, as the platform would have them.
    SocialPlatformManagers socialPlatforms;
    /// Runs after the account manager is made, before it is asked for the account.
    std::function<void()> beforeAccount;
    /// Runs when the account manager hands the account to its caller.
    std::function<void()> onAccount;
};
