/*
 * Drives a WebServiceRequestManager against a loopback HTTP server and checks what it sends, how
 * it takes each kind of answer, and what it stores and restores. The fixture launches the host
 * with a queue whose two functions succeed by default; a test changes the answer, queues requests
 * and calls Settle, which runs frames until the queue is idle or paused. Nothing is sent before a
 * frame runs, so a test can still change a request after queueing it. Stored requests live in a
 * preference, which lets them outlast a restart of the host.
 */
#include "foundation/RegisterTypes.h"
#include "foundation/assets/IAssetManager.h"
#include "foundation/json/Json.h"
#include "foundation/routines/RuntimeCoroutineManager.h"
#include "foundation/saves/JsonNodeSerializer.h"
#include "foundation/time/GameDateTime.h"
#include "foundation/time/TimeUtils.h"
#include "host/Application.h"
#include "host/core/TypeBuilder.h"
#include "host/platform/InputSource.h"
#include "host/scene/SceneObject.h"
#include "player/RegisterTypes.h"
#include "services/RegisterTypes.h"
#include "services/web/PendingRequestNodes.h"
#include "services/web/WebRequestSettingsDescription.h"
#include "services/web/WebServiceRequestManager.h"
#include "shell/settings/Prefs.h"
#include "support/Eventually.h"
#include "support/HostTest.h"
#include "support/LoopbackServer.h"
#include "support/StubAssetManager.h"

namespace {

using namespace Corvantine::JsonText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = LoopbackServer::Reply::Fault;

/// A function whose answer is a plain result, and which is kept across a restart.
class StorableRequest final : public WebServiceRequest {
public:
    using WebServiceRequest::WebServiceRequest;
    // Storable requests are also the ones that carry a requestId in their body; the others are
    // sent without one.
    bool isStorable() const override { return true; }
    void Send(WebService& webService, DateTime now) override {
        // The qualified name is needed because this override hides the base class template of the
        // same name.
        WebServiceRequest::Send<ServerResultNode>(webService, now);
    }
};

/// The same, but lost on a restart.
class PassingRequest final : public WebServiceRequest {
public:
    using WebServiceRequest::WebServiceRequest;
    bool isCancelable() const override { return cancelable; }
    void Send(WebService& webService, DateTime now) override {
        WebServiceRequest::Send<ServerResultNode>(webService, now);
    }
    // A field and not a constant, so that a test can queue the request first and forbid its
    // cancelling afterwards.
    bool cancelable = true;
};

/// One whose answer brings the user, which starts the request ids again.
class UserRequest final : public WebServiceRequest {
public:
    using WebServiceRequest::WebServiceRequest;
    bool isStorable() const override { return true; }
    void Send(WebService& webService, DateTime now) override {
        // The node type decides what the body is read as; a body with a userNode is what sets the
        // request ids back.
        WebServiceRequest::Send<UserResultNode>(webService, now);
    }
};

/// What the queue asks of the asset manager: the balance version that the server announces.
class VersionRecorder final : public StubAssetManager {
public:
    // Stays false until a version has been announced, so the recorder itself offers no update
    // before the server speaks.
    bool canUpdateAssetBundles() const override { return latestVersion.has_value(); }
    // Differs from both versions that the tests let the server announce, 0 and 42.
    int loadedVersion() const override { return 11; }
    void SetLatestVersion(int version) override { latestVersion = version; }

    std::optional<int> latestVersion;
};

// The tests look for this text in the X-API-Key header and make sure that no logged warning
// contains it.
constexpr const char* Key = "notTheKeyOfAnyRealServer";
constexpr PrefName Stored = PrefName::PendingRequests;

class WebServices : public HostTest {
protected:
    WebServices()
        : HostTest([](TypeRegistry& types) {
              RegisterFoundationTypes(types);
              RegisterPlayerTypes(types);
              RegisterServicesTypes(types);
              // A stored request is brought back by its type name, so the request types of this
              // test have to be registered like those of the program.
              types.Add<StorableRequest, PassingRequest, UserRequest>();
          }) {
        settings.timeout = 5;
        // An empty object reads as a result without an error, so both functions succeed until a
        // test changes the answer.
        Answer({.body = "{}"});
        Answer({.body = "{}"}, "Wait");
        Launch();
    }

    /// The queue stores itself as the host quits, while what it stands on is still there.
    ~WebServices() override { StopHost(); }

    // Builds the serializer, the coroutine runner and the queue in the running host. After
    // RestartHost a test has to call it again to get a new queue; the server, settings, assets and
    // clock carry on from before.
    void Launch() {
        serializer = Corvantine::Serialization::Json::JsonNodeSerializer::CreateStandard("Test");
        const Ref<SceneObject> object = SceneObject::Create("Requests");
        routines = object->AddComponent<Corvantine::RuntimeCoroutineManager>();
        manager = object->AddComponent<WebServiceRequestManager>();
        // The manager gets bare pointers to members of the fixture, so it must be gone before they
        // are. That is why the fixture's own destructor stops the host: by the time a base class
        // destructor runs, these members are already destroyed.
        manager->Inject(&assets, &clock, serializer.get());
        // The function name is appended to this address, so the closing slash matters: "/api/" and
        // "Play" give "/api/Play".
        manager->RegisterWebService(MakeService(server.UrlOf("/api/")));
    }

    std::unique_ptr<WebService> MakeService(const std::string& url, const std::string& name = "game") {
        return std::make_unique<WebService>(name, url, Key, &settings, routines, serializer.get());
    }

    /// Every request to the function gets this from now on.
    void Answer(LoopbackServer::Reply reply, const std::string& function = "Play") {
        server.Serve("/api/" + function, std::move(reply));
    }
    // The word is put between the quotes as it is, so it must not contain quotes or backslashes. A
    // number arrives as a JSON string too: 7 becomes {"error":"7"}.
    void AnswerError(const std::string& error) { Answer({.body = R"({"error":")" + error + R"("})"}); }

    template <class T = StorableRequest>
    std::shared_ptr<T> Queue(WebServiceRequest::Callback callback = {},
                             const std::string& function = "Play") {
        // The request is returned whether or not the queue took it, so a test can hold one that
        // was turned away.
        auto request = std::make_shared<T>("game", function, clock.NowUtc(), std::move(callback));
        manager->AddRequest(request);
        return request;
    }

    /// A callback that counts its calls and accepts the answer.
    WebServiceRequest::Callback Counting(int& calls, bool accepts = true) {
        // The counter is captured by reference and has to outlive the request. The comma operator
        // counts the call first and then returns whether the answer is accepted.
        return [&calls, accepts](WebServiceRequest&) { return ++calls, accepts; };
    }

    /// Runs frames until the queue has nothing in flight and nothing that it could send.
    void Settle() {
        // The manager and the HTTP client are asked separately, since either may still be busy.
        // Requests left in the queue count as rest only when it is disabled, because a paused
        // queue keeps them; an enabled one with requests still has work to do.
        const bool settled = Eventually([&] {
            RunFrames();
            Platform::Get().http->Update();
            return !manager->isRequestInProgress() && !Platform::Get().http->hasRequestsInFlight() &&
                   (manager->requests().empty() || !manager->enabled());
        });
        // A failed ASSERT leaves only this helper; the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(settled) << "The queue never came to rest";
    }

    /// Runs frames until the server has had that many requests in all.
    void AwaitArrivals(std::size_t count) {
        ASSERT_TRUE(Eventually([&] { return RunFrames(), server.requests().size() >= count; }));
    }

    // Works as long as each request that arrived carries a JSON object, as the posts of the queue
    // do. The result is a copy in the order of the server's list.
    std::vector<JsonObject> Bodies() const {
        std::vector<JsonObject> bodies;
        for (const LoopbackServer::Request& request : server.requests())
            bodies.push_back(*Json::Deserialize(request.body).As<JsonObject>());
        return bodies;
    }

    // Returns JSON text, so a string keeps its quotes while 7 or true stands bare. A missing key
    // gives the bare word absent, which cannot be mistaken for a string value, as that would be
    // quoted.
    static std::string Text(const JsonObject& body, std::string_view key) {
        const JsonValue* const value = body.Find(key);
        return value ? Json::Serialize(*value) : "absent";
    }

    LoopbackServer server;
    WebRequestSettingsDescription settings;
    VersionRecorder assets;
    Corvantine::Time::GameDateTime clock;
    std::shared_ptr<Corvantine::Serialization::Json::JsonNodeSerializer> serializer;
    Ref<Corvantine::RuntimeCoroutineManager> routines;
    Ref<WebServiceRequestManager> manager;
    // Identifies the subscriptions of a test, so that Unsubscribe can remove them by the same
    // pointer.
    Tracked listener;
};

TEST_F(WebServices, PostsTheFunctionWithItsParametersAndTheServicesHeaders) {
    int calls = 0;
    const auto request = Queue(Counting(calls));
    request->SetMethod("visit");
    request->SetParameter("pier", 7);
    Settle();

    ASSERT_EQ(server.requests().size(), 1u);
    const LoopbackServer::Request arrived = server.requests().at(0);
    EXPECT_EQ(arrived.method, "POST");
    EXPECT_EQ(arrived.path, "/api/Play");
    EXPECT_EQ(arrived.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(arrived.headers.at("X-API-Key"), Key);

    using Corvantine::Time::TimeUtils::GetMillisecondsSinceEpoch;
    // The whole text is compared, so the order of the fields counts: now comes first, then what
    // the test set after queueing, then what is added on sending. The first storable request has
    // the id 0. Doubled braces are how fmt writes a single one.
    EXPECT_EQ(arrived.body, fmt::format(R"({{"now":{},"method":"visit","pier":7,"requestId":0,)"
                                        R"("clientVersion":"1.2.3","sendTime":{},"platform":"Linux"}})",
                                        GetMillisecondsSinceEpoch(request->now()),
                                        GetMillisecondsSinceEpoch(request->sendTime)));
    EXPECT_GT(request->sendTime, request->now()) << "It went a frame after it was made";
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(request->isCompleted());
    EXPECT_THAT(manager->requests(), IsEmpty());
    EXPECT_THROW(manager->RegisterWebService(MakeService(server.UrlOf("/other/"))), ArgumentException)
        << "A second service of the same name";
}

TEST_F(WebServices, TheServicesHeadersReplaceGivenOnesAndTheKeyIsNeverSentOnARedirect) {
    // Serves nothing; it is there to record a request if the redirect were followed.
    const LoopbackServer elsewhere;
    // A 307 asks for the same method and body at the new address, so following it would repeat the
    // whole post there.
    Answer({.status = 307, .headers = {{"Location", elsewhere.UrlOf("/api/Play")}}});
    std::shared_ptr<ServerResultNode> reply;
    const auto service = MakeService(server.UrlOf("/api/"));
    // Posts through the service itself, so the queue's retry and pause play no part. Two of the
    // given headers are spelled in lower case to check that the service's own replace them
    // whatever the case; X-Trace clashes with nothing and passes through.
    service->Post<ServerResultNode>(
        "Play", JsonObject{{"pier", 7}},
        {{"content-type", "text/plain"}, {"x-api-key", "other"}, {"X-Trace", "1"}},
        [&](std::shared_ptr<ServerResultNode> answer) { reply = answer; });
    ASSERT_TRUE(Eventually([&] { return RunFrames(), reply != nullptr; }));

    const LoopbackServer::Request arrived = server.requests().at(0);
    EXPECT_EQ(arrived.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(arrived.headers.at("X-API-Key"), Key);
    EXPECT_EQ(arrived.headers.at("X-Trace"), "1");
    EXPECT_EQ(reply->error, GameConstants::CONNECTIVITY_ERROR);
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(WebServices, EachServerErrorLeadsOnStopsOrStopsAndForgetsWhatWasStored) {
    // Success runs the callback and goes on to the next request. Stops empties the queue, disables
    // it and turns new requests away. StopsAndForgets also erases the stored preference.
    enum Outcome { Success, Stops, StopsAndForgets };
    struct Case {
        std::string error;
        bool ignoreError;
        Outcome outcome;
    };
    // Names count only in their exact case, so requestidbehind ends differently from
    // RequestIdBehind. With ignoreError set, requestidbehind and RequestTimeBehind pass as
    // successes, but MaintenanceActive and LoadingUidInvalid stop the queue all the same.
    for (const Case& c :
         {Case{"", false, Success}, Case{"RequestIdBehind", false, Success}, Case{"7", false, Success},
          Case{"requestidbehind", false, StopsAndForgets}, Case{"requestidbehind", true, Success},
          Case{"RequestTimeAhead", false, StopsAndForgets}, Case{"RequestTimeBehind", true, Success},
          Case{"99", false, StopsAndForgets}, Case{"BalanceVersionInvalid", false, Stops},
          Case{"MaintenanceActive", true, Stops}, Case{"RequestIdAhead", false, Stops},
          Case{"SessionNotActive", false, Stops}, Case{"LoadingUidInvalid", true, Stops},
          Case{"ClientVersionBehindServer", false, Stops}}) {
        // The case before may have stopped the queue, so it is emptied and opened again. The
        // preference is written only after that, so that it is there whatever Reset does to the
        // store.
        manager->Reset();
        manager->Resume();
        // The text need not be readable, as this test only asks whether it is still there
        // afterwards.
        Prefs::SetString(Stored, "from an earlier pause");
        AnswerError(c.error);
        int calls = 0;
        int completions = 0;
        manager->RequestCompletedEvent.Subscribe(&listener, [&] { ++completions; });
        const auto request = Queue(Counting(calls));
        request->ignoreError = c.ignoreError;
        // Its function succeeds in every case, so whether it completes shows if the queue went on
        // after the first answer.
        const auto next = Queue({}, "Wait");
        Settle();
        manager->RequestCompletedEvent.Unsubscribe(&listener);

        const std::string what = c.error + (c.ignoreError ? ", ignored" : "");
        EXPECT_EQ(calls, c.outcome == Success) << what;
        // Two completions are one for Play and one for Wait; a stop reports none, not even for the
        // request that caused it.
        EXPECT_EQ(completions, c.outcome == Success ? 2 : 0) << what;
        EXPECT_EQ(manager->canAddRequests(), c.outcome == Success) << what;
        EXPECT_EQ(manager->enabled(), c.outcome == Success) << what;
        EXPECT_EQ(next->isCompleted(), c.outcome == Success) << what << ": the next one went on";
        EXPECT_THAT(manager->requests(), IsEmpty()) << what;
        EXPECT_EQ(Prefs::GetString(Stored).has_value(), c.outcome != StopsAndForgets) << what;
        // RequestIdBehind and 7 arrive as errors and yet must leave a result that reports none.
        if (c.outcome == Success && !c.ignoreError) {
            EXPECT_FALSE(request->result->hasError()) << what;
        }
    }
}

TEST_F(WebServices, AStoppedQueueTurnsRequestsAwayUntilItResumes) {
    AnswerError("MaintenanceActive");
    Queue();
    Settle();
    EXPECT_FALSE(manager->canAddRequests());
    // A stopped queue drops the request without throwing, so the caller sees it only through
    // canAddRequests or the list.
    Queue();
    EXPECT_THAT(manager->requests(), IsEmpty());

    manager->Resume();
    Answer({.body = "{}"});
    int calls = 0;
    Queue(Counting(calls));
    Settle();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebServices, ARejectedAnswerStopsTheQueueAndForgetsWhatWasStored) {
    Prefs::SetString(Stored, "from an earlier pause");
    int calls = 0;
    int completions = 0;
    manager->RequestCompletedEvent.Subscribe(&listener, [&] { ++completions; });
    // The body is the default success, so the refusal comes only from the callback returning
    // false. It also takes away the second request, which was waiting behind it.
    Queue(Counting(calls, false));
    Queue();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(manager->requests(), IsEmpty());
    EXPECT_FALSE(manager->canAddRequests());
    EXPECT_FALSE(Prefs::GetString(Stored));
}

TEST_F(WebServices, ANewBalanceVersionFromTheServerIsPassedOnAndZeroIsNone) {
    // The recorder holds an optional, so a 0 that was passed on would show up as a value and fail
    // the check.
    Answer({.body = R"({"balanceVersion":0})"});
    Queue();
    Settle();
    EXPECT_FALSE(assets.latestVersion);

    Answer({.body = R"({"balanceVersion":42})"});
    Queue();
    Settle();
    EXPECT_EQ(assets.latestVersion, 42);
}

TEST_F(WebServices, StorableRequestsCountTheRequestIdAndAUserStartsItAgain) {
    Answer({.body = R"({"userNode":{}})"}, "Login");
    Queue();
    Queue<PassingRequest>();
    Queue();
    Queue<UserRequest>({}, "Login");
    Queue();
    Settle();
    std::vector<std::string> ids;
    for (const JsonObject& body : Bodies()) ids.push_back(Text(body, "requestId"));
    // The first Play takes 0, the passing request takes no number, and the next Play takes 1. The
    // login goes out as 2, and its answer sets the counter to 1, not 0, so the last Play is 1 and
    // the counter ends at 2.
    EXPECT_THAT(ids, ElementsAre("0", "absent", "1", "2", "1"));
    EXPECT_EQ(manager->requestId(), 2u);
}

TEST_F(WebServices, ALostConnectionIsTriedOnceMoreAtOnceAndThenPausesTheQueue) {
    // The server lives only inside the lambda, so the returned address is one where nothing
    // listens any more.
    const std::string unreachable = [] {
        const LoopbackServer gone;
        return gone.UrlOf("/api/");
    }();
    manager->RegisterWebService(MakeService(unreachable, "gone"));
    struct Case {
        std::string what;
        std::string service;
        LoopbackServer::Reply reply;
    };
    for (const Case& c :
         {Case{"an error status", "game", {.status = 503}},
          Case{"a reply that breaks off", "game", {.body = "{}", .fault = Fault::BreaksOffHalfway}},
          Case{"an unreadable reply", "game", {.body = "\xff{]garbage"}},
          Case{"a reply of another record", "game", {.body = R"({"_t":"GameDateTime, Test"})"}},
          Case{"no server", "gone", {}}}) {
        // The case before left the queue paused with its request still inside. Reset empties it
        // and lets it send again; without it the next request would wait behind the old one.
        manager->Reset();
        Answer(c.reply);
        std::vector<WebServiceRequest*> connectivityErrors;
        manager->ConnectivityErrorEvent.Subscribe(
            &listener, [&](WebServiceRequest& request) { connectivityErrors.push_back(&request); });
        int calls = 0;
        const std::size_t before = server.requests().size();
        // Built by hand because Queue always names the service "game", while the last case needs
        // "gone".
        const auto request =
            std::make_shared<StorableRequest>(c.service, "Play", clock.NowUtc(), Counting(calls));
        manager->AddRequest(request);
        Settle();
        manager->ConnectivityErrorEvent.Unsubscribe(&listener);

        // Two attempts fail, but the event is raised once, when the queue gives up. The request
        // stays at the front without its callback having run, ready for a Resume.
        EXPECT_THAT(connectivityErrors, ElementsAre(request.get())) << c.what;
        EXPECT_FALSE(manager->enabled()) << c.what;
        EXPECT_THAT(manager->requests(), ElementsAre(request)) << c.what;
        EXPECT_EQ(calls, 0) << c.what;
        EXPECT_EQ(Text(request->GetParameters(), "retry"), "true") << c.what;
        EXPECT_EQ(Text(request->GetParameters(), "reason"), R"("connectivity")") << c.what;
        // The service that is gone has no server to count arrivals, so only the others can be
        // checked for exactly two posts, the second of them marked as a retry.
        if (c.service == "game") {
            const std::vector<JsonObject> bodies = Bodies();
            ASSERT_EQ(bodies.size(), before + 2) << c.what;
            EXPECT_EQ(Text(bodies[before], "retry"), "absent") << c.what;
            EXPECT_EQ(Text(bodies[before + 1], "retry"), "true") << c.what;
        }
    }
    const std::vector<std::string> warnings = log.TakeWarnings();
    // Each case is tried twice, so four warnings stand for two of the five cases; the rest fail
    // without one.
    ASSERT_EQ(warnings.size(), 4u) << "Each reply that cannot be read is named once";
    EXPECT_THAT(warnings[0], HasSubstr("could not be read"));
    for (const std::string& warning : warnings) EXPECT_THAT(warning, testing::Not(HasSubstr(Key)));
}

TEST_F(WebServices, AResumedQueueSendsThePausedRequestAgainAndASuccessResetsTheCount) {
    Answer({.status = 503});
    int calls = 0;
    Queue(Counting(calls));
    Settle();
    ASSERT_FALSE(manager->enabled());

    Answer({.body = "{}"});
    // The third post of the same request: first try, retry and now the resumed one. Its callback
    // still runs only once.
    manager->Resume();
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(manager->requests(), IsEmpty());

    // A single failure after the success is only retried.
    Answer({.status = 503});
    Queue();
    RunFrames();
    // Two failed posts and the resumed one make three, so the fourth is the first try of the new
    // request. Waiting for it before the answer changes lets that try meet the 503 and its retry,
    // the fifth post, meet the success.
    AwaitArrivals(4);
    Answer({.body = "{}"});
    Settle();
    EXPECT_TRUE(manager->enabled());
    EXPECT_EQ(server.requests().size(), 5u);
}

TEST_F(WebServices, ARequestThatIgnoresALostConnectionIsAnsweredAndLeaves) {
    Answer({.status = 503});
    int calls = 0;
    const auto request = Queue(Counting(calls));
    // The same 503 would otherwise mean a retry and then a paused queue; with this flag the first
    // failure already goes to the callback and the queue moves on.
    request->ignoreConnectionError = true;
    Queue({}, "Wait");
    Settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.requests().size(), 2u) << "No retry; the next one went";
    EXPECT_TRUE(manager->enabled());
}

TEST_F(WebServices, ACancelledRequestLeavesWithoutAnAnswer) {
    int calls = 0;
    Queue(Counting(calls))->Cancel();
    const auto inFlight = Queue(Counting(calls));
    // These frames take the queue past the cancelled request and send the second, so the next
    // Cancel meets one that is already under way.
    RunFrames();
    ASSERT_TRUE(manager->isRequestInProgress());
    EXPECT_TRUE(inFlight->Cancel());
    EXPECT_TRUE(inFlight->Cancel()) << "Once cancelled, it stays so";
    const auto stubborn = Queue<PassingRequest>(Counting(calls));
    stubborn->cancelable = false;
    EXPECT_FALSE(stubborn->Cancel());
    Settle();

    EXPECT_EQ(calls, 1) << "Only the one that could not be cancelled";
    EXPECT_EQ(server.requests().size(), 2u) << "The first never went";
    EXPECT_THAT(manager->requests(), IsEmpty());
}

TEST_F(WebServices, ThePausedQueueIsStoredWhenTheAppGoesToTheBackground) {
    AnswerError("RequestIdAhead");
    for (int i = 0; i < 12; ++i) {
        // Only the request with place 1 cannot be stored. Both branches are cast to the base
        // pointer because the conditional operator needs a common type.
        const auto request = i == 1 ? std::static_pointer_cast<WebServiceRequest>(Queue<PassingRequest>())
                                    : std::static_pointer_cast<WebServiceRequest>(Queue());
        request->SetParameter("place", i);
    }
    manager->Pause();
    // Two kinds of pause meet here: the one above holds the queue back, while this event sends the
    // app to the background, and that is when the queue is stored.
    Send({.kind = InputEvent::Kind::Pause});
    Send({.kind = InputEvent::Kind::Resume});

    const auto stored = serializer->Deserialize<PendingRequestsNode>(Prefs::GetString(Stored).value());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->startRequestId, 0u);
    std::vector<std::string> places;
    for (const auto& node : NodesOf(stored->pendingRequests)) {
        EXPECT_EQ(node->type, "StorableRequest");
        // The data of a node is itself JSON text, so it has to be parsed again to reach the
        // parameters.
        places.push_back(Text(
            *Json::Deserialize(*node->data).As<JsonObject>()->Find("parameters")->As<JsonObject>(), "place"));
    }
    // Only the first ten of the twelve are looked at, places 0 to 9, and the one that cannot be
    // stored drops out of them, which leaves nine.
    EXPECT_THAT(places, ElementsAre("0", "2", "3", "4", "5", "6", "7", "8", "9"));

    manager->Stop();
    // Stop empties the queue but also turns requests away, so it has to be resumed before it can
    // be filled again.
    manager->Resume();
    // The limit of ten is applied before the unstorable ones are left out. Eleven of them fill
    // those places, so the storable twelfth is not reached and the stored list is empty.
    for (int i = 0; i < 11; ++i) Queue<PassingRequest>();
    Queue();
    manager->StorePendingRequests();
    EXPECT_THAT(
        NodesOf(serializer->Deserialize<PendingRequestsNode>(*Prefs::GetString(Stored))->pendingRequests),
        IsEmpty());
}

TEST_F(WebServices, StoredRequestsComeBackAfterARestartAndOnlyAsRequests) {
    for (int i = 0; i < 3; ++i) Queue()->SetParameter("place", i);
    // Paused so that the three are still waiting when the host stops, which is when the queue
    // writes them to the store.
    manager->Pause();
    StopHost();
    RestartHost();
    Launch();
    ASSERT_TRUE(Prefs::GetString(Stored));

    // Edited, as a damaged or hostile store might be.
    auto stored = serializer->Deserialize<PendingRequestsNode>(*Prefs::GetString(Stored));
    stored->startRequestId = 5;
    auto& nodes = *stored->pendingRequests;
    for (const char* kind : {"GameDateTime", "WebServiceRequest", "NoSuchRequest"}) {
        // Copies the node and not just the pointer, so a new type name leaves the first node as it
        // was. Each copy goes in at index 1, so the bad ones end up between the good requests with
        // places 0 and 1.
        nodes.insert(nodes.begin() + 1, std::make_shared<PendingRequestNode>(*nodes[0]));
        nodes[1]->type = kind;
    }
    nodes.push_back(std::make_shared<PendingRequestNode>(PendingRequestNode{}));
    nodes.back()->type = "StorableRequest";
    nodes.back()->data = "\xff not a request";
    Prefs::SetString(Stored, serializer->Serialize(stored));

    manager->TryRestorePendingRequests();
    // One warning for each of the three type names that give no usable request, and one for the
    // node whose data cannot be read. The good requests around them still come back, in their old
    // order.
    EXPECT_EQ(log.TakeWarnings().size(), 4u);
    EXPECT_FALSE(Prefs::GetString(Stored));
    // The counter goes on from the stored start id, not from the number of restored requests.
    EXPECT_EQ(manager->requestId(), 5u);
    std::vector<std::string> places;
    for (const auto& request : manager->requests()) {
        EXPECT_TRUE(dynamic_cast<StorableRequest*>(request.get()));
        EXPECT_TRUE(request->isPendingRequest());
        // A function cannot be written to the store, so a restored request has no callback and its
        // answer reaches no caller.
        EXPECT_FALSE(request->callback);
        EXPECT_EQ(request->webServiceName, "game");
        EXPECT_EQ(request->endpointName, "Play");
        places.push_back(Text(request->GetParameters(), "place"));
    }
    EXPECT_THAT(places, ElementsAre("0", "1", "2"));

    // Nothing stored, and a store that cannot be read at all.
    manager->Reset();
    manager->TryRestorePendingRequests();
    for (const char* damaged : {"", "{\"startRequestId\":", "[1,2]"}) {
        Prefs::SetString(Stored, damaged);
        manager->TryRestorePendingRequests();
    }
    EXPECT_THAT(manager->requests(), IsEmpty());
    EXPECT_EQ(log.TakeWarnings().size(), 2u);
    // The preference is erased even when nothing in it could be read, so a damaged store is not
    // met again at the next start.
    EXPECT_FALSE(Prefs::GetString(Stored));
}

TEST_F(WebServices, AFailingRestoredRequestTakesEveryRestoredOneWithIt) {
    for (int i = 0; i < 2; ++i) Queue();
    manager->StorePendingRequests();
    // Kept aside and written back after Reset, so that the requests exist only in the store when
    // they are restored.
    const std::string stored = Prefs::GetString(Stored).value();
    manager->Reset();
    Prefs::SetString(Stored, stored);

    AnswerError("SessionNotActive");
    // Queued by the running program and not restored, so the failure of the restored ones must
    // leave it alone. It makes the count of three below: two restored and this one.
    const auto own = Queue({}, "Wait");
    manager->Pause();
    manager->TryRestorePendingRequests();
    ASSERT_EQ(manager->requests().size(), 3u);
    manager->Resume();
    RunFrames();
    Settle();
    EXPECT_THAT(manager->requests(), IsEmpty()) << "The one that came after was sent";
    // SessionNotActive stops the queue when an ordinary request gets it; from a restored one it
    // only removes the restored requests.
    EXPECT_TRUE(manager->enabled()) << "Nothing stopped";
    // One restored request that failed and the test's own; the second restored one left without
    // being sent.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(WebServiceError, IsReadByItsExactNameOrANumber) {
    using enum WebServiceError;
    struct Case {
        std::string_view word;
        int expected;
    };
    // A plain decimal number is taken as it stands, sign included, so +7 gives 7 and -2 gives -2.
    // A trailing blank, a hexadecimal form or a number too large for an int gives 0.
    for (const Case& c :
         {Case{"RequestIdBehind", static_cast<int>(RequestIdBehind)},
          Case{"requestidbehind", static_cast<int>(Unknown)}, Case{"7", 7}, Case{"+7", 7}, Case{"99", 99},
          Case{"-2", -2}, Case{"7 ", 0}, Case{"", 0}, Case{"0x7", 0}, Case{"99999999999", 0}}) {
        EXPECT_EQ(static_cast<int>(ParseWebServiceError(c.word)), c.expected) << c.word;
    }
}

// Shares the fixture for its host and clock; the requests of these tests are built directly and
// never enter the queue.
class WebServiceRequestText : public WebServices {};

TEST_F(WebServiceRequestText, TheCommonParametersJoinTheVersionsOnce) {
    Application::Get().version = "2.15.3";
    StorableRequest request("game", "Play", clock.NowUtc(), {});
    request.AddCommonParameters(42);
    request.AddCommonParameters(43, {});
    // Made of the first two parts of the client version and the balance version of the first call;
    // the second call with 43 does not replace it.
    EXPECT_EQ(Text(request.GetParameters(), "balanceVersionFull"), R"("2.15:42")");
    EXPECT_FALSE(request.HasParameter("experimentSegments"));
    const JsonObject segment{{"bucket", 3}};
    request.AddCommonParameters(44, std::span(&segment, 1));
    // An empty list adds no parameter, yet a later call can still add the segments, although the
    // version was already fixed by then.
    EXPECT_EQ(Text(request.GetParameters(), "experimentSegments"), R"([{"bucket":3}])");

    Application::Get().version = "7";
    // The version "7" has no second part to take, so the call throws.
    EXPECT_THROW(StorableRequest().AddCommonParameters(1), InvalidOperationException);
}

TEST_F(WebServiceRequestText, ItsTextNamesItsParametersFunctionAndServiceAndReadsBackWhatFits) {
    StorableRequest request("game", "Play", clock.NowUtc(), {});
    request.SetMethod("visit");
    EXPECT_EQ(
        request.ToString(),
        fmt::format(R"({{"parameters":{{"now":{},"method":"visit"}},"function":"Play","webservice":"game"}})",
                    Corvantine::Time::TimeUtils::GetMillisecondsSinceEpoch(clock.NowUtc())));
    StorableRequest copy;
    EXPECT_TRUE(copy.FromString(request.ToString()));
    EXPECT_EQ(copy.ToString(), request.ToString());
    // The time and the method are read back out of the parameters, so they survive the round trip
    // through text.
    EXPECT_EQ(copy.now(), request.now());
    EXPECT_EQ(copy.method(), "visit");

    // Parts of the wrong kind are no failure: they become empty and replace what the copy held
    // before, while the service name, which fits, is taken over.
    EXPECT_TRUE(copy.FromString(R"({"parameters":[1],"function":7,"webservice":"elsewhere"})"));
    EXPECT_EQ(copy.ToString(), R"({"parameters":{},"function":"","webservice":"elsewhere"})");
    // Only a text whose outermost value is not an object is refused here.
    EXPECT_FALSE(copy.FromString("[]"));
}

} // namespace
