/*
 * Runs an httplib server on its own thread and answers requests from a table of handlers. One
 * callback, registered for every supported method, turns the library's request into a plain
 * record, lets `State::answer` log it and find its handler, and copies the reply back. A single
 * mutex guards the routes, the log and the stopping flag, because tests use them while server
 * threads work. The other ways of adding an answer all end in `route`. Destruction has to wake
 * stalled handlers before it can wait for the server.
 */
#include "support/platform/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/base/Format.h"
#include "platform/net/Url.h"
#include "support/platform/HeadlessHost.h"

namespace kw::test {

namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr int kNotFound = 404;
constexpr int kFound = 302;

// The query is cut from the raw target because the library has already decoded `path`. A target of
// "/a?x=1%202" is recorded with the query "x=1%202".
ReceivedRequest recordOf(const httplib::Request& request) {
    ReceivedRequest received{.method = request.method,
                             .path = request.path,
                             .query = parseUrl(request.target).query.value_or(""),
                             .body = request.body};
    for (const auto& [name, value] : request.headers) {
        received.headers.push_back({name, value});
    }
    return received;
}

}  // namespace

struct LoopbackServer::State {
    Reply answer(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        // Logged before the lookup, so a request for a path without a route is recorded too.
        requests.push_back(request);
        const auto route = routes.find(request.path);
        if (route == routes.end()) return {.status = kNotFound, .body = "Not found"};
        // A copy, because the lock is released before the call and `route` may replace the entry
        // meanwhile. Calling under the lock would block other requests, and would deadlock a
        // stalled handler, which takes the same mutex.
        const Handler handler = route->second;
        lock.unlock();
        return handler(request);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::vector<ReceivedRequest> requests;
    bool isStopping = false;
    std::condition_variable stopping;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = state_->answer(recordOf(request));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        for (const auto& [name, value] : reply.headers) {
            response.set_header(name, value);
        }
    };
    httplib::Server& server = state_->server;
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
    server.Patch(".*", handler).Delete(".*", handler);
    // A connection that stayed open would hold up the server's end for seconds.
    server.set_keep_alive_max_count(1);
    // The default lets two servers share a port, and so each other's requests.
    server.set_socket_options([](socket_t) {});

    // Binding here, not on the thread, means the port is known before the constructor returns.
    state_->port = server.bind_to_any_port(kAddress);
    check(state_->port > 0, "Cannot listen on the loopback interface");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // `stop` only affects a running server, so a destructor that came too early would wait forever
    // in `join`.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    {
        // Changing the flag under the mutex keeps a stalled handler from missing the notification
        // between testing the flag and falling asleep.
        const std::lock_guard lock(state_->mutex);
        state_->isStopping = true;
    }
    state_->stopping.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return concat("http://", kAddress, ":", state_->port, path);
}

void LoopbackServer::route(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->routes[path] = std::move(handler);
}

void LoopbackServer::reply(const std::string& path, Reply reply) {
    route(path, [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

void LoopbackServer::serve(const std::string& path, std::string body) {
    reply(path, {.body = std::move(body)});
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    reply(path, {.status = kFound, .headers = {{"Location", location}}});
}

void LoopbackServer::stall(const std::string& path) {
    // The plain pointer stays valid: the destructor joins the server thread before `state_` is
    // destroyed.
    route(path, [state = state_.get()](const ReceivedRequest&) {
        std::unique_lock lock(state->mutex);
        // Waiting releases the mutex, so other requests are still answered while this one holds
        // its thread.
        state->stopping.wait(lock, [state] { return state->isStopping; });
        return Reply();
    });
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

void awaitNetwork(HeadlessHost& host) {
    check(host.waitUntil([] { return network().pendingCount() == 0; }),
          "A request was never answered");
}

}  // namespace kw::test
