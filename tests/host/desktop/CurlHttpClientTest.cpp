/*
 * Runs the HTTP client against a server on the same machine that can redirect, stay silent or
 * break off a reply. Requests are sent as tasks and frames are run until they are done. The tests
 * tell three endings apart: a reply with its status, a connection error without a usable reply,
 * and a reply that came but could not be taken in.
 */
#include "host/desktop/CurlHttpClient.h"
#include "support/Eventually.h"
#include "support/HostTest.h"
#include "support/LoopbackServer.h"

using testing::Contains;
using testing::Pair;
using Fault = LoopbackServer::Reply::Fault;

namespace {

class Http : public HostTest {
protected:
    // Keeps running frames while it waits, so that the host can bring the task to its end. A
    // canceled task makes TakeResult throw.
    HttpResponse Exchange(HttpRequest request) {
        const Task<HttpResponse> task = platform.http->Send(std::move(request));
        EXPECT_TRUE(Eventually([&] {
            RunFrames();
            return task.isDone();
        }));
        return task.TakeResult();
    }

    LoopbackServer server;
};

} // namespace

TEST_F(Http, EachMethodCarriesItsHeadersAndAnyBytes) {
    const Bytes sent("a\0b", 3);
    // The zeros come before the text, so a body handled as a C string would come out empty.
    Bytes answered(300'000, '\0');
    answered.append("end");
    server.Serve("/x", {.headers = {{"Stamp", "7"}}, .body = answered});

    float progress = 0;
    const HttpResponse got =
        Exchange({.url = server.UrlOf("/x"), .onProgress = [&](float p) { progress = p; }});
    EXPECT_TRUE(got.succeeded());
    EXPECT_EQ(got.body, answered);
    EXPECT_EQ(progress, 1);

    const HttpResponse head = Exchange({.method = HttpMethod::Head, .url = server.UrlOf("/x")});
    // The same address serves a long body to GET; HEAD brings its headers alone.
    EXPECT_EQ(head.body, "");
    EXPECT_THAT(head.headers, Contains(Pair("Stamp", "7")));

    Exchange(
        {.method = HttpMethod::Post, .url = server.UrlOf("/x"), .headers = {{"key", "k"}}, .body = sent});
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + requests[1].method + requests[2].method, "GETHEADPOST");
    EXPECT_EQ(requests[2].body, sent);
    EXPECT_THAT(requests[2].headers, Contains(Pair("key", "k")));
    EXPECT_FALSE(platform.http->hasRequestsInFlight());
}

TEST_F(Http, AKeyIsNeverSentOnAfterARedirect) {
    server.Serve("/old", {.status = 302, .headers = {{"Location", server.UrlOf("/new")}}});
    server.Serve("/new", {.body = "moved"});

    // A request with a header of its own gets the redirect itself as its answer. The count of one
    // request below proves that the header did not travel on to /new.
    const HttpResponse keyed = Exchange({.url = server.UrlOf("/old"), .headers = {{"key", "secret"}}});
    EXPECT_EQ(keyed.status, 302);
    EXPECT_FALSE(keyed.succeeded());
    EXPECT_EQ(server.requests().size(), 1u);
    // Without such a header the same redirect is followed.
    EXPECT_EQ(Exchange({.url = server.UrlOf("/old")}).body, "moved");
}

TEST_F(Http, WhateverGoesWrongGivesAnErrorAndNoBody) {
    // The limits are tight so that the cases end soon: 1001 bytes are one too many, and a silent
    // server is given up after a second. The first request to /silent ends sooner, by its own
    // timeout.
    platform.http =
        std::make_unique<CurlHttpClient>(HttpLimits{.largestReplyBytes = 1000, .longestSilenceSeconds = 1});
    // The file really exists, so a request for it must fail because of its scheme, asked for
    // directly or through a redirect, and not because nothing is there.
    const Files::Path secret = platform.files->dataFolder() / "secret";
    platform.files->Write(secret, "secret");
    server.Serve("/fine", {.body = "fine"});
    server.Serve("/silent", {.fault = Fault::StaysSilent});
    server.Serve("/cut", {.body = "only half of this", .fault = Fault::BreaksOffHalfway});
    server.Serve("/huge", {.body = Bytes(1001, 'x')});
    server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.Serve("/file", {.status = 302, .headers = {{"Location", "file://" + secret.string()}}});

    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = server.UrlOf("/silent"), .timeoutSeconds = 0.02f},
             {.url = server.UrlOf("/silent")},
             {.url = server.UrlOf("/cut")},
             {.url = server.UrlOf("/loop")},
             {.url = server.UrlOf("/file")},
             {.url = server.UrlOf("/fine"), .headers = {{"key", "k\r\nSmuggled: yes"}}},
             {.url = "file://" + secret.string()},
             {.url = "http://127.0.0.1:1/"},
             {.url = ""},
         }) {
        const HttpResponse response = Exchange(request);
        EXPECT_TRUE(response.isConnectionError() && !response.succeeded()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
        // This flag is kept for replies that arrived but could not be taken in, such as the huge
        // one below.
        EXPECT_FALSE(response.isProcessingError) << request.url;
    }
    // A reply too large to take in did come, and says how it ended.
    const HttpResponse huge = Exchange({.url = server.UrlOf("/huge")});
    EXPECT_TRUE(huge.isProcessingError && !huge.succeeded() && !huge.isConnectionError());
    EXPECT_EQ(huge.status, 200);
    EXPECT_EQ(huge.body, "");
    // An error status is still a reply, so it keeps its number.
    EXPECT_EQ(Exchange({.url = server.UrlOf("/missing")}).status, 404);
}

TEST_F(Http, ASilentServerHoldsUpNeitherOtherRequestsNorTheQuit) {
    // With an hour of silence allowed, the stuck request cannot end by itself during the test, so
    // its cancellation has to come from the restart.
    platform.http = std::make_unique<CurlHttpClient>(HttpLimits{.longestSilenceSeconds = 3600});
    server.Serve("/silent", {.fault = Fault::StaysSilent});
    server.Serve("/fine", {.body = "fine"});
    const Task<HttpResponse> stuck = platform.http->Send({.url = server.UrlOf("/silent")});
    // Waits until the server has seen the request, so that it is truly in flight when the next one
    // is sent.
    ASSERT_TRUE(Eventually([&] { return !server.requests().empty(); }));

    EXPECT_EQ(Exchange({.url = server.UrlOf("/fine")}).body, "fine");
    RestartHost();
    EXPECT_THROW(stuck.TakeResult(), TaskCanceledException);
}
