#include "foundation/json/Json.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/services/ServiceLocatorExtensions.h"
#include "player/account/IAccountManager.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsEventSettingsDescription.h"
#include "services/analytics/AnalyticsProduct.h"
#include "services/analytics/AnalyticsSuite.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/ui/PurchaseLivesUIAnalyticsEventTrigger.h"
#include "services/analytics/ui/ToggleToButton.h"

namespace {

using Corvantine::JsonText::Json::Serialize;
using testing::ElementsAre;
using Key = AnalyticsEventParameter;
using Name = AnalyticsEventName;

struct RecordingPlatform final : IAnalyticsPlatform {
    explicit RecordingPlatform(std::vector<std::string>& sent) : sent(sent) {}

    bool isAvailable() const override { return true; }
    void Start(const std::string&) override {}
    void Stop() override {}
    void Send(const AnalyticsEvent& event) override { sent.push_back(Serialize(event.eventParams())); }
    void SwitchAccount(const std::string&) override {}
    void OnApplicationPause() override {}
    void OnApplicationResume() override {}

    std::vector<std::string>& sent;
};

/// A player who has done nothing yet.
struct NewcomerContext final : IRequirementContext {
    bool HasCompletedTask(const DecorationAreaTaskDescription&) const override { return false; }
    bool HasCompletedTutorial(const TutorialDescription&) const override { return false; }
    bool HasCompletedLevel(const BaseLevelDescription&) const override { return false; }
    bool IsViewActive(const AssetReference<Template>&) const override { return false; }
    bool IsLevelActive(const BaseLevelDescription&) const override { return false; }
};

/// An account manager before the player has arrived; nothing else is asked of it.
struct NoPlayerAccountManager final : Tracked, IAccountManager {
    Ref<LocalUser> localUser() const override { return nullptr; }
    void TryGetAccount(const std::string&, AccountCallback, ErrorCallback) override {}
    const SocialPlatformManagers& socialPlatforms() const override { return none; }
    Ref<ISocialPlatformManager> FindSocialPlatform(SocialPlatform) const override { return nullptr; }
    IRemoteAchievements& remoteAchievements() override { throw InvalidOperationException("no player"); }
    bool isAccountBackedUp() const override { return false; }
    bool IsAuthenticating() const override { return false; }
    bool IsFindingLinkedAccount() const override { return false; }
    const OtherAccountResultNode* GetOtherAcccount(const LoginPtr&) const override { return nullptr; }
    bool IsLinkedToOtherAccount(const LoginPtr&) const override { return false; }
    bool IsVerified(const LoginPtr&) const override { return false; }
    void ReAuthenticate() override {}
    void TryLinkAccount(const LoginPtr&, Callback, ErrorCallback) override {}
    void SwitchToOtherAccount(const LoginPtr&, Callback, ErrorCallback) override {}
    void TryStoreAccountAuthAndLogout(const LoginPtr&) override {}
    void CreateNewUser() override {}
    void Destroy() override {}

    SocialPlatformManagers none;
};

class Suite : public ServicesTest {
protected:
    AnalyticsSuite::Platforms Recorder() {
        AnalyticsSuite::Platforms platforms;
        platforms.push_back(std::make_unique<RecordingPlatform>(sent));
        return platforms;
    }

    bool Passes(const AnalyticsEvent& event) {
        sent.clear();
        suite.Send(event);
        return !sent.empty();
    }

    std::vector<std::string> sent;
    AnalyticsSuite suite{Recorder()};
};

TEST_F(Suite, TheFirstRuleThatMatchesDecidesBeforeAndAfterTheListeners) {
    content.Add("Task", "{is: DecorationAreaTaskDescription, id: 9}");
    content.Add("Settings", R"(
        is: AnalyticsEventSettingsDescription
        analyticsEvents:
          - {name: levelStart, parameters: [{parameter: levelName}], isDisabled: true}
          - {name: levelStart, parameters: [{parameter: levelName, value: "1"}], isDisabled: true}
          - {name: levelStart}
          - {name: matchEnd, parameters: [{parameter: levelPassed, value: "True"}]}
          - {name: matchEnd, isDisabled: true}
          - {name: error, parameters: [{parameter: balanceLives, value: "0"}], isDisabled: true}
          - {name: levelQuit, parameters: [{parameter: balanceLives, value: "0"}]}
          - {name: levelQuit, isDisabled: true}
          - name: taskCompleted
            requirements: {requirements: [{is: DecorationTaskCompletedRequirement, taskDescription: Task}]})");
    suite.SetContext(std::make_shared<NewcomerContext>(),
                     content.Load<AnalyticsEventSettingsDescription>("Settings"));
    suite.AnalyticsEventSendingEvent.Subscribe(
        suite, [](AnalyticsEvent& event) { event.AddParam(Key::balanceLives, 0); });

    EXPECT_TRUE(Passes(AnalyticsEvent(Name::areaUnlocked)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelStart)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelStart).AddParam(Key::levelName, nullptr)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelStart).AddParam(Key::levelName, 1)));
    EXPECT_TRUE(Passes(AnalyticsEvent(Name::levelStart).AddParam(Key::levelName, "10")));
    EXPECT_TRUE(Passes(AnalyticsEvent(Name::matchEnd).AddParam(Key::levelPassed, true)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::matchEnd).AddParam(Key::levelPassed, false)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::error)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelQuit)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::taskCompleted)));

    suite.SwitchAccount("other");
    EXPECT_TRUE(Passes(AnalyticsEvent(Name::taskCompleted)));
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelStart)));
}

TEST_F(Suite, RenewedSettingsFilterWithoutAContextOnlyOnceSettingsWereGiven) {
    content.Add("Settings", R"(
        is: AnalyticsEventSettingsDescription
        analyticsEvents:
          - {name: levelStart, isDisabled: true}
          - name: taskCompleted
            requirements: {requirements: [{is: DecorationTaskCompletedRequirement, taskDescription: Task}]})");
    content.Add("Task", "{is: DecorationAreaTaskDescription, id: 9}");
    const auto settings = content.Load<AnalyticsEventSettingsDescription>("Settings");

    suite.RenewSettings(settings);
    EXPECT_TRUE(Passes(AnalyticsEvent(Name::levelStart))) << "no settings were given yet";

    suite.SetContext(std::make_shared<NewcomerContext>(), settings);
    suite.SetContext(nullptr, nullptr);
    suite.RenewSettings(settings);
    EXPECT_FALSE(Passes(AnalyticsEvent(Name::levelStart)));
    EXPECT_TRUE(Passes(AnalyticsEvent(Name::taskCompleted)))
        << "without a context requirements are not asked";
}

TEST_F(Suite, AConnectionErrorWithoutANetworkSaysSo) {
    AnalyticsUtils::SendConnectionErrorAnalyticsEvent(suite, AnalyticsErrorMessage::MaintenanceMode);
    platform.scriptedDevice().isOnline = false;
    AnalyticsUtils::SendConnectionErrorAnalyticsEvent(suite, AnalyticsErrorMessage::MaintenanceMode);
    EXPECT_THAT(sent, ElementsAre(R"({"errorMessage":"MaintenanceMode","clientVersion":"1.2.3"})",
                                  R"({"errorMessage":"NoNetworkConnection","clientVersion":"1.2.3"})"));
}

TEST_F(Suite, ATriggerReportsEachEnablingAndClickOnceItHasItsServices) {
    const Ref<SceneObject> tab = Spawn(R"(
        components:
          UIAnalyticsEventTrigger: {uiName: Map, uiAction: Open, uiType: Tab, triggerOnEnable: true}
          ToggleToButton: {triggerWhenIsOn: false, onClick: TriggerEvent})");
    EXPECT_TRUE(sent.empty());

    Corvantine::ServiceLocator locator;
    locator.Register(Ref(&suite));
    ServiceLocatorExtensions::ProvideServices(locator, *tab);
    for (const bool isActive : {false, true, false, true}) tab->SetActive(isActive);
    EXPECT_EQ(sent.size(), 2u);

    for (const bool isOn : {true, false, true})
        tab->GetComponent<ToggleToButton>()->OnToggleValueChanged(isOn);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], R"({"UIName":"Map","UIAction":"Open","UIType":"Tab","clientVersion":"1.2.3"})");
}

TEST_F(Suite, TheLivesTriggerWithoutAPlayerSendsWithoutTheWaitForALife) {
    const Ref<SceneObject> button = Spawn(R"(
        components:
          PurchaseLivesUIAnalyticsEventTrigger: {uiName: Lives, uiAction: Open, uiType: Button})");
    NoPlayerAccountManager accounts;
    Corvantine::ServiceLocator locator;
    locator.Register(Ref(&suite));
    locator.Register(Ref<Tracked>(&accounts));
    ServiceLocatorExtensions::ProvideServices(locator, *button);

    button->GetComponent<PurchaseLivesUIAnalyticsEventTrigger>()->TriggerEvent();
    EXPECT_THAT(
        sent,
        ElementsAre(R"({"UIName":"Lives","UIAction":"Open","UIType":"Button","clientVersion":"1.2.3"})"));
}

TEST(AnalyticsEvent, TakesParametersFromAnother) {
    const auto source =
        AnalyticsEvent(Name::levelStart).AddParam(Key::stars, 2).AddParam(Key::areaName, nullptr);
    AnalyticsEvent event(source, Name::matchEnd);
    event.AddParam(Key::areaName, "Quay");
    event.IncrementParamFrom(Key::stars, source);
    event.IncrementParamFrom(Key::piecesPlaced, source);
    event.IncrementParam(Key::linesCleared, 3);
    event.CopyNullCheckedParamFrom(Key::areaName, source);
    event.CopyParamFrom(Key::taskID, source);
    EXPECT_EQ(Serialize(event.eventParams()),
              R"({"stars":4,"areaName":"Quay","linesCleared":3,"taskID":null})");
}

TEST(AnalyticsProduct, ListsStandInTheOrderOfTheirFirstEntries) {
    AnalyticsProduct product;
    EXPECT_THROW(product.AddItem("Cash", "", 1), ArgumentException);
    EXPECT_EQ(Serialize(product.AsDictionary()), "{}");

    product.AddVirtualCurrency("Coin", "EARNED", 50).AddItem("Star", "Star", 1).AddItem("Life", "Life", 2);
    EXPECT_EQ(Serialize(product.AsDictionary()),
              R"({"virtualCurrencies":[{"virtualCurrency":{"virtualCurrencyName":"Coin",)"
              R"("virtualCurrencyType":"EARNED","virtualCurrencyAmount":50}}],)"
              R"("items":[{"item":{"itemName":"Star","itemType":"Star","itemAmount":1}},)"
              R"({"item":{"itemName":"Life","itemType":"Life","itemAmount":2}}]})");
}

} // namespace
