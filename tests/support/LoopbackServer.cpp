/*
 * Runs an httplib server on a thread of its own and answers GET and POST requests from a table
 * that the test fills. Each request is recorded before its reply is looked up, so those that end
 * in a 404 are listed too. The table, the record and the stopping flag are shared between threads
 * and guarded by one mutex.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = replies.find(request.path);
        // A copy, because Serve may replace the entry while a silent reply waits with the mutex
        // released.
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        // Waiting releases the mutex, so the test and other requests can go on. It lasts until the
        // server is destroyed.
        if (reply.fault == Reply::Fault::StaysSilent) stopping.wait(lock, [this] { return isStopping; });

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.fault == Reply::Fault::BreaksOffHalfway) {
            // Announces the full length, writes half and then reports failure: of a body of 100
            // bytes, 50 are sent.
            response.set_content_provider(
                reply.body.size(), "text/plain",
                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size() / 2);
                    return false;
                });
        } else {
            response.body = reply.body;
        }
    }

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;

    httplib::Server server;
    int port = 0;
    // Declared last, so that it is destroyed and joined first, while the server and the mutex that
    // it uses still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const auto answer = std::bind_front(&State::Answer, state_.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback address.");
    state_->thread = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping does nothing to a server that has yet to run.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a handler about to wait cannot miss the notification. The
        // lock ends before the handlers are woken, as they need it to go on.
        const std::scoped_lock lock(state_->mutex);
        state_->isStopping = true;
    }
    state_->stopping.notify_all();
    state_->server.stop();
}

std::string LoopbackServer::UrlOf(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    // The caller gets a copy made under the lock, as more requests may arrive while it reads.
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}
