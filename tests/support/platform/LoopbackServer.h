#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Network.h"

namespace kw::test {

struct ReceivedRequest {
    std::string method;
    std::string path;   ///< Unescaped.
    std::string query;  ///< As it was sent, without the "?".
    std::vector<HttpHeader> headers;
    std::string body;

    /// Empty when there is no such header.
    std::string header(std::string_view name) const {
        return findHeader(headers, name).value_or("");
    }
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/html";
    std::vector<HttpHeader> headers;
};

/// A real HTTP server on a free port of this machine. A path without a route answers 404.
///
///     server.serve("/ads.json", "{}");
///     network().request({.url = server.url("/ads.json")}, callback);
///     awaitNetwork(host);
class LoopbackServer {
public:
    /// Runs on one of the server's threads, so it must not touch the engine.
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:", the port, then `path`.
    std::string url(std::string_view path = {}) const;
    /// An address on which nobody listens: what having no network looks like.
    static std::string unreachableUrl() { return "http://127.0.0.1:1/"; }

    // A route answers every method, and replaces any earlier one for its path.
    void route(const std::string& path, Handler handler);
    void reply(const std::string& path, Reply reply);
    void serve(const std::string& path, std::string body);
    void redirect(const std::string& path, const std::string& location);
    /// Takes requests and never answers them.
    void stall(const std::string& path);

    /// All that has arrived so far, in order.
    std::vector<ReceivedRequest> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

class HeadlessHost;

/// Takes turns, the virtual clock standing still, until every request has been answered, and those
/// that the answers started too. Throws if that never happens.
void awaitNetwork(HeadlessHost& host);

}  // namespace kw::test
