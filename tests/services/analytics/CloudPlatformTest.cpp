/*
 * Runs the whole analytics suite against a loopback HTTP server and checks what reaches the server
 * and what stays in the prefs. An event goes from the suite through a queue to an HTTP post, and
 * routines driven by frames handle the answer, so a test must run frames before it can judge a
 * delivery. Launching sends events of its own, which most tests collect first so that they count
 * only theirs. A pause writes the unsent queue to the prefs, where the tests inspect it and a
 * later launch picks it up.
 */
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "host/desktop/CurlHttpClient.h"
#include "services/analytics/AnalyticsPlatforms.h"
#include "services/analytics/cloud/AnalyticsClientInfo.h"
#include "services/analytics/cloud/AnalyticsEventQueue.h"
#include "shell/settings/Prefs.h"
#include "support/AnalyticsEndpoint.h"
#include "support/FoundationTest.h"

namespace {

using namespace Corvantine::JsonText;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Fault = LoopbackServer::Reply::Fault;
using Name = AnalyticsEventName;

// The pref a pause fills with a JSON array of unsent events, and a launch reads back.
constexpr PrefName StoredQueue = PrefName::GooglePubSubAnalyticsEventQueue;
// Lower-case hex in groups of 8, 4, 4, 4 and 12 digits.
constexpr const char* GuidPattern = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

class CloudPlatform : public FoundationTest {
protected:
    // Callable repeatedly: the new suite is built before the assignment destroys the old one, and
    // starts only after that.
    void Launch() {
        const auto routines =
            SceneObject::Create("Launcher")->AddComponent<Corvantine::RuntimeCoroutineManager>();
        suite = std::make_unique<AnalyticsSuite>(CreateAnalyticsPlatforms(routines));
        suite->Start();
    }

    // Throws away the events that launching sends, so that later calls of Arrivals see only what
    // the test caused.
    void LaunchAndDeliver() {
        Launch();
        Arrivals();
    }

    // The prefs outlive the restart, so the new suite finds the user and the queue of the run
    // before.
    void Relaunch() {
        RestartHost();
        Launch();
    }

    // Frames must run between the answers, since handling an answer may post again; the loop ends
    // when no answer is outstanding. The events are taken, so the next call starts from nothing.
    std::vector<PostedEvent> Arrivals() {
        while (endpoint.AwaitAnswers()) RunFrames();
        return endpoint.TakeEvents();
    }

    // The names come in order of arrival, which is not fixed when several events are under way at
    // once.
    std::vector<std::string> ArrivedNames() {
        std::vector<std::string> names;
        for (const PostedEvent& event : Arrivals()) names.push_back(event.name());
        return names;
    }

    // Waits out the retries too, and returns the first attempt. If nothing arrives, at(0) throws
    // and the test fails there.
    PostedEvent Post(Name name = Name::levelStart) {
        suite->Send(AnalyticsEvent(name));
        return Arrivals().at(0);
    }

    AnalyticsEndpoint endpoint;
    // Declared after the endpoint and so destroyed before it, while the server still stands.
    std::unique_ptr<AnalyticsSuite> suite;
};

TEST_F(CloudPlatform, PostsAnEventWithItsKeysInOrder) {
    LaunchAndDeliver();
    // 1,900,000,000,125 milliseconds must appear in the body as 1900000000.125 seconds, with the
    // fraction kept.
    platform.scriptedClock().SetNow(UtcTime(std::chrono::milliseconds(1'900'000'000'125)));
    using enum AnalyticsEventParameter;
    // levelName is added twice: the later value "7" wins but keeps the first place, and stays
    // text. A bool parameter becomes the text "True", while the one inside the nested object
    // remains a JSON false.
    suite->Send(AnalyticsEvent(Name::matchEnd)
                    .AddParam(levelName, "Quai \u00e9")
                    .AddParam(levelPassed, true)
                    .AddParam(matchTime, 1.5f)
                    .AddParam(productsSpent, JsonObject{{"nested", false}})
                    .AddParam(levelName, "7"));
    const PostedEvent event = Arrivals().at(0);

    const LoopbackServer::Request request = endpoint.server.requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("x-api-key"), AnalyticsEndpoint::Key);
    // The raw text is compared because parsing would hide the order of the keys. The session and
    // event ids differ from run to run, so they are read back from the event and checked only for
    // their form below.
    EXPECT_EQ(
        request.body,
        fmt::format(
            R"({{"levelName":"7","levelPassed":"True","matchTime":1.5,"productsSpent":{{"nested":false}},)"
            R"("clientVersion":"1.2.3","eventTimestamp":1900000000.125,"userID":"{}","sessionID":"{}",)"
            R"("eventName":"matchEnd","eventUUID":"{}","operatingSystem":"LINUX"}})",
            suite->analyticsId(), event["sessionID"], event["eventUUID"]));
    for (const char* id : {"userID", "sessionID", "eventUUID"})
        EXPECT_THAT(event[id], testing::MatchesRegex(GuidPattern));
}

TEST_F(CloudPlatform, OnlyTheFirstRunReportsANewPlayer) {
    Launch();
    std::vector<PostedEvent> first = Arrivals();
    // The two launch events may arrive in either order; sorted by name, the device report comes
    // first and newPlayer second.
    std::ranges::sort(first, {}, &PostedEvent::name);
    ASSERT_EQ(first.size(), 2u);
    const std::string common = "eventTimestamp userID sessionID eventName eventUUID operatingSystem";
    EXPECT_EQ(first[0].keys(),
              "clientVersion deviceModel deviceType operatingSystemVersion deviceRAM deviceResolution "
              "timezoneOffset userLanguage manufacturer " +
                  common);
    EXPECT_EQ(first[0]["deviceResolution"], "1920 x 1080 @ 60Hz");
    EXPECT_EQ(first[0]["userLanguage"], "English");
    EXPECT_EQ(first[1].name(), "newPlayer");
    EXPECT_EQ(first[1].keys(), common);

    // The second run sends the device report alone, under the same user but in a new session.
    Relaunch();
    const std::vector<PostedEvent> second = Arrivals();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["userID"], first[0]["userID"]);
    EXPECT_NE(second[0]["sessionID"], first[0]["sessionID"]);
}

// Each kind of failure costs two posts, after which the event waits in the queue until another
// event is sent.
TEST_F(CloudPlatform, AFailedEventIsTriedTwiceAndThenAgainWithTheNext) {
    LaunchAndDeliver();
    // The target of the redirect. It must stay without requests, which shows that a 307 counts as
    // a failure and is not followed.
    const LoopbackServer elsewhere;
    for (const LoopbackServer::Reply& failure :
         {LoopbackServer::Reply{.status = 503},
          LoopbackServer::Reply{.body = "cut short", .fault = Fault::BreaksOffHalfway},
          LoopbackServer::Reply{.status = 307, .headers = {{"Location", elsewhere.UrlOf("/")}}}}) {
        endpoint.Answer(failure);
        suite->Send(AnalyticsEvent(Name::levelStart));
        EXPECT_THAT(ArrivedNames(), ElementsAre("levelStart", "levelStart"));

        // A body that is no JSON still counts as delivered: were it a failure, these events would
        // turn up again in the next pass.
        endpoint.Answer({.body = "\xff{]garbage"});
        suite->Send(AnalyticsEvent(Name::matchEnd));
        EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("levelStart", "matchEnd"));
    }
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
    EXPECT_THAT(log.TakeInfos(), IsEmpty());
}

TEST_F(CloudPlatform, AReplyTooLargeToReadIsNotSentAgain) {
    LaunchAndDeliver();
    platform.http = std::make_unique<CurlHttpClient>(HttpLimits{.largestReplyBytes = 100});
    // One byte over the limit of 100, so the reply cannot be read although the server did receive
    // the event.
    endpoint.Answer({.body = Bytes(101, 'x')});
    suite->Send(AnalyticsEvent(Name::levelStart));
    EXPECT_THAT(ArrivedNames(), ElementsAre("levelStart"));

    // The pause writes the queue out. An empty array shows that the event was given up and not
    // merely held back.
    suite->OnApplicationPause();
    EXPECT_THAT(*Json::Deserialize(*Prefs::GetString(StoredQueue)).As<JsonArray>(), IsEmpty());
}

TEST_F(CloudPlatform, AnOutageKeepsOnlyTheOldestAndTheNewestEvent) {
    LaunchAndDeliver();
    endpoint.Answer({.status = 500});
    // Post waits for each event to fail before the next is sent, so the queue meets the outage one
    // event at a time.
    for (const Name name : {Name::levelStart, Name::levelQuit, Name::error}) Post(name);
    endpoint.Answer({});
    suite->Send(AnalyticsEvent(Name::matchEnd));
    // levelStart survives as the oldest; levelQuit and error, which lay between it and matchEnd,
    // are gone.
    EXPECT_THAT(ArrivedNames(), UnorderedElementsAre("levelStart", "matchEnd"));
}

// Of the sixteen events, 2 to d are twelve transactions, so the two oldest, 2 and 3, go and ten
// remain. Among the others, 0 stays as the oldest, f as the newest and 1 because it is being sent,
// which leaves e to be dropped.
TEST(AnalyticsEventQueue, PruningSparesTenTransactionsAndWhatIsBeingSent) {
    AnalyticsEventQueue queue;
    for (int i = 0; i < 16; ++i) {
        const bool isTransaction = i >= 2 && i < 14;
        // Hex gives each event an id of a single character, so the ids joined below read as a
        // list.
        queue.Append(
            {{"eventName", isTransaction ? "transaction" : "error"}, {"eventUUID", fmt::format("{:x}", i)}});
    }
    const auto inFlight = queue.GetWaitingEvents()[1];
    inFlight->isSending = true;
    queue.RemoveExpiredQueuedEvents();
    // Cleared before the queue is read again, so that the flag bears on the pruning alone.
    inFlight->isSending = false;

    std::string kept;
    for (const auto& event : queue.GetWaitingEvents()) kept += event->eventUUID();
    EXPECT_EQ(kept, "01456789abcdf");
}

TEST_F(CloudPlatform, ASilentServerStallsNothingAndTheNextRunSendsTheEventAgain) {
    LaunchAndDeliver();
    // Patient enough that a frame or a quit that waited for the answer would never end.
    platform.http = std::make_unique<CurlHttpClient>(HttpLimits{.longestSilenceSeconds = 3600});
    endpoint.Answer({.fault = Fault::StaysSilent});
    suite->Send(AnalyticsEvent(Name::levelQuit));
    std::vector<PostedEvent> unanswered;
    // Takes the event as soon as the server has it. Arrivals would not do, since it waits for an
    // answer that never comes.
    ASSERT_TRUE(Eventually([&] { return !(unanswered = endpoint.TakeEvents()).empty(); }));
    RunFrames(120);
    EXPECT_TRUE(platform.http->hasRequestsInFlight());
    // The event is stored although its request is still open.
    suite->OnApplicationPause();

    endpoint.Answer({});
    Relaunch();
    const std::vector<PostedEvent> events = Arrivals();
    const auto again = std::ranges::find(events, "levelQuit", &PostedEvent::name);
    ASSERT_NE(again, events.end());
    // All the members match, eventUUID and eventTimestamp among them: the stored event is sent
    // again, not made anew.
    EXPECT_EQ(again->members, unanswered[0].members);
}

TEST_F(CloudPlatform, AServerThatIsDownLeavesTwoEventsStored) {
    // The temporary server is gone by the end of this statement, so the address leads to a port
    // where it no longer listens.
    const ScopedVariable url("GLIMMERWHARFS_ANALYTICS_URL", LoopbackServer().UrlOf("/").c_str());
    LaunchAndDeliver();
    for (int i = 0; i < 5; ++i) suite->Send(AnalyticsEvent(Name::levelStart));
    Arrivals();
    suite->OnApplicationPause();
    // The events of the launch fail along with these five, and still only two are stored.
    EXPECT_EQ(Json::Deserialize(*Prefs::GetString(StoredQueue)).As<JsonArray>()->size(), 2u);
}

TEST_F(CloudPlatform, ADamagedStoredQueueIsDropped) {
    // Uses up the newPlayer event, so that each launch below adds exactly one event of its own,
    // the + 1 in the check.
    LaunchAndDeliver();
    struct Case {
        const char* stored;
        bool isKept;
        std::size_t eventsRead;
    };
    // Text that is not an array yields no event and stays in the prefs. In an array, a number or a
    // string gets the pref removed: the event ahead of "x" is still sent, but nothing after it. A
    // null is passed over, and an event whose name is a number is sent.
    for (const Case& c : {Case{"\x01 garbage", true, 0}, Case{R"({"eventName":"error"})", true, 0},
                          Case{R"([7,{}])", false, 0}, Case{R"([null,{"eventName":3}])", true, 1},
                          Case{R"([{"eventName":"error"},"x",{}])", false, 1}}) {
        Prefs::SetString(StoredQueue, c.stored);
        Launch();
        EXPECT_EQ(Arrivals().size(), c.eventsRead + 1) << c.stored;
        EXPECT_EQ(Prefs::GetString(StoredQueue).has_value(), c.isKept) << c.stored;
    }
}

TEST_F(CloudPlatform, FiveMinutesInTheBackgroundBeginANewSession) {
    LaunchAndDeliver();
    // Gives the session of an event sent after one absence of the given length.
    const auto sessionAfter = [&](double secondsAway) {
        suite->OnApplicationPause();
        platform.scriptedClock().Advance(secondsAway);
        suite->OnApplicationResume();
        return Post()["sessionID"];
    };
    const std::string first = sessionAfter(0);
    EXPECT_EQ(sessionAfter(299), first);
    // Two absences of 299 seconds make 598 together, yet the session stays: each absence is
    // measured by itself. Exactly 300 is enough to end it.
    EXPECT_EQ(sessionAfter(299), first);
    EXPECT_NE(sessionAfter(300), first);
}

TEST_F(CloudPlatform, ASwitchOfAccountLeavesTheOldAccountsEventsBehind) {
    LaunchAndDeliver();
    endpoint.Answer({.status = 500});
    const PostedEvent old = Post();
    suite->OnApplicationPause();
    // The server recovers before the switch, so an old event that had been kept would be delivered
    // and break the count of one.
    endpoint.Answer({});

    suite->SwitchAccount("other");
    EXPECT_FALSE(Prefs::GetString(StoredQueue));
    EXPECT_EQ(suite->analyticsId(), "other");
    suite->Send(AnalyticsEvent(Name::matchEnd));
    const std::vector<PostedEvent> events = Arrivals();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["userID"], "other");
    EXPECT_NE(events[0]["sessionID"], old["sessionID"]);
}

TEST_F(CloudPlatform, NothingIsSentOrKeptWhenStoppedOrWithoutAnEndpoint) {
    // Tries a change of account, an event and a pause, each of which would otherwise send or store
    // something.
    const auto expectSilence = [&] {
        suite->SwitchToNewAccount();
        suite->Send(AnalyticsEvent(Name::levelStart));
        EXPECT_FALSE(platform.http->hasRequestsInFlight());
        suite->OnApplicationPause();
        EXPECT_FALSE(Prefs::GetString(StoredQueue));
    };
    LaunchAndDeliver();
    suite->Stop();
    expectSilence();

    const ScopedVariable noUrl("GLIMMERWHARFS_ANALYTICS_URL", "");
    Relaunch();
    expectSilence();
}

using ClientInfo = FoundationTest;

// The diagonal of 1440 by 1920 is 2400 pixels: just under 6 inches at 401 dots per inch, a phone,
// and exactly 6 at 400, a tablet. Apple models go by name instead, so the iPhone stays a phone at
// 24 inches. A density of 0 gives a phone.
TEST_F(ClientInfo, DescribesTheDeviceInTheServicesWords) {
    struct Case {
        const char *system, *model;
        float dotsPerInch;
        int utcOffsetMinutes;
        const char* expected;
    };
    DeviceFacts& device = platform.scriptedDevice().givenFacts;
    device.deviceClass = DeviceClass::Handheld;
    device.monitor.resolution = {1440, 1920};
    // Offsets are cut to whole hours towards zero: -210 minutes is -3.5 hours and gives -03, and
    // -30 gives +00. A system without digits has no version.
    for (const Case& c : {Case{"Android OS 13 / API-33", "Phone", 401, 0, "ANDROID 13 MOBILE_PHONE +00"},
                          Case{"Android 9.1", "amazon slate", 400, -210, "FIREOS 9.1 TABLET -03"},
                          Case{"iOS 17.2.1", "iPhone15", 100, 330, "IOS 17.2.1 MOBILE_PHONE +05"},
                          Case{"iPadOS", "iPad8", 900, -30, "IOS none TABLET +00"},
                          Case{"", "", 0, 780, "UNKNOWN none MOBILE_PHONE +13"}}) {
        device.operatingSystem = c.system;
        device.model = c.model;
        device.monitor.dotsPerInch = c.dotsPerInch;
        device.utcOffsetMinutes = c.utcOffsetMinutes;
        using namespace AnalyticsClientInfo;
        EXPECT_EQ(fmt::format("{} {} {} {}", operatingSystem(), operatingSystemVersion().value_or("none"),
                              deviceType(), timezoneOffset()),
                  c.expected);
    }
}

} // namespace
