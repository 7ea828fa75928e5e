/*
 * Drives the engine's HTTP client against a server on the loopback interface, inside the test
 * process. Tests hand a request to `send`, whose callback collects answers in `answers`, and then
 * turn the event loop, since an answer arrives from the loop and not from inside the call. `fetch`
 * does that whole round for one request. Tests about timeouts, cancelling and refusals call `send`
 * themselves and turn the loop step by step through `host`.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/net/Network.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/ScopedVariable.h"

namespace kw::test {
namespace {

class NetworkTest : public EngineTest {
protected:
    // The callback writes into the fixture, and answers pile up until something clears them. A
    // caller may drop the returned Transfer, as `fetch` does, without ending the request.
    Transfer send(HttpRequest request) {
        return network().request(std::move(request),
                                 [this](const HttpResponse& answer) { answers.push_back(answer); });
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value; if no answer
    // came, `at(0)` throws instead of reading past the end.
    HttpResponse fetch(HttpRequest request) {
        answers.clear();
        send(std::move(request));
        EXPECT_TRUE(answers.empty()) << "Answered from inside the call";
        awaitNetwork(host);
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    LoopbackServer server;
    std::vector<HttpResponse> answers;
};

TEST_F(NetworkTest, CarriesMethodHeadersAndBodyBothWays) {
    // The zero byte shows that bodies are carried by their length and not up to a terminator.
    const std::string bytes("a\0b", 3);
    server.reply("/echo", {.status = 201, .body = bytes, .headers = {{"X-Answer", "42"}}});
    const std::pair<std::string, std::string> cases[] = {
        {"GET", ""}, {"POST", bytes}, {"POST", ""}, {"PUT", ""}, {"PUT", "x"}, {"DELETE", ""}};
    for (const auto& [method, body] : cases) {
        SCOPED_TRACE(method);
        const auto answer = fetch({.url = server.url("/echo?q=a%20b"),
                                   .method = method,
                                   .headers = {{"Authorization", "Basic abc"}},
                                   .body = body});
        EXPECT_TRUE(answer.isSuccess());
        EXPECT_EQ(answer.status, 201);
        EXPECT_EQ(answer.body, bytes);
        EXPECT_EQ(findHeader(answer.headers, "x-answer"), "42");

        const ReceivedRequest received = server.requests().back();
        EXPECT_EQ(received.method, method);
        EXPECT_EQ(received.query, "q=a%20b");
        EXPECT_EQ(received.header("authorization"), "Basic abc");
        EXPECT_EQ(received.body, body);
    }
}

/// The descriptors of this process that a program started now would be given, but for the
/// connections that the server on `port` took.
std::set<int> descriptorsOpenToPrograms(int port) {
    std::set<int> descriptors;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // The server lives in this process too. Its own sockets have its port as their local port,
        // while the client's end of the same connection has another one and so stays in the count.
        const bool isServers =
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port;
        // Negative for a descriptor that is not open any more. One without FD_CLOEXEC survives
        // exec, which is how a started program would get it.
        const int flags = fcntl(descriptor, F_GETFD);
        if (flags >= 0 && (flags & FD_CLOEXEC) == 0 && !isServers) descriptors.insert(descriptor);
    }
    return descriptors;
}

TEST_F(NetworkTest, KeepsItsConnectionsFromTheProgramsThatTheGameStarts) {
    const std::string url = server.url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const std::set<int> before = descriptorsOpenToPrograms(port);
    server.stall("/slow");
    Transfer onTheWire = send({.url = server.url("/slow")});
    // The connection must be open when the second set is taken, and a request seen by the server
    // proves that it is.
    ASSERT_TRUE(host.waitUntil([&] { return !server.requests().empty(); }));
    EXPECT_EQ(descriptorsOpenToPrograms(port), before) << "the connection and the pool's sockets";
    onTheWire.cancel();
}

TEST_F(NetworkTest, AnUnwelcomeStatusIsStillAnAnswer) {
    const auto answer = fetch({.url = server.url("/missing")});
    EXPECT_FALSE(answer.isError());
    EXPECT_FALSE(answer.isSuccess());
    EXPECT_EQ(answer.status, 404);
}

TEST_F(NetworkTest, RefusesBadRequestsWithoutConnecting) {
    // The first three have no host. A line break in the path, method or header value would start a
    // header line of its own, and `../out` points out of its directory.
    const std::pair<HttpRequest, NetworkError> cases[] = {
        {{.url = ""}, NetworkError::NotConnected},
        {{.url = "?key=1"}, NetworkError::NotConnected},
        {{.url = "https:///oauth/token"}, NetworkError::NotConnected},
        {{.url = "file:///etc/passwd"}, NetworkError::UnsupportedUrl},
        {{.url = server.url("/a\r\nX: 1")}, NetworkError::BadRequest},
        {{.url = server.url(), .method = "GET / HTTP/1.1\r\n"}, NetworkError::BadRequest},
        {{.url = server.url(), .headers = {{"A", "1\r\nB: 2"}}}, NetworkError::BadRequest},
        {{.url = server.url(), .saveAs = DownloadFile{"../out"}}, NetworkError::CannotWriteFile},
    };
    for (const auto& [request, error] : cases) {
        SCOPED_TRACE(request.url);
        answers.clear();
        send(request);
        EXPECT_TRUE(answers.empty());
        // Even a refusal waits for the loop: there is nothing to poll, and a turn that moves the
        // clock by 0 delivers it.
        EXPECT_TRUE(eventLoop().poll.isEmpty());
        host.advance(0);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].error, error);
    }
}

TEST_F(NetworkTest, TellsFailuresOnTheWireApart) {
    // One byte over the limit of 100 set below.
    server.serve("/big", std::string(101, 'x'));
    server.redirect("/loop", "/loop");
    // The first URL is acceptable, so the scheme has to be checked again after the redirect.
    server.redirect("/escape", "file:///etc/passwd");
    const std::pair<HttpRequest, NetworkError> cases[] = {
        {{.url = LoopbackServer::unreachableUrl()}, NetworkError::NotConnected},
        {{.url = server.url("/big"), .maxResponseBytes = 100}, NetworkError::ResponseTooLarge},
        {{.url = server.url("/loop")}, NetworkError::TooManyRedirects},
        {{.url = server.url("/escape")}, NetworkError::UnsupportedUrl},
    };
    for (const auto& [request, error] : cases) {
        const auto answer = fetch(request);
        EXPECT_EQ(answer.error, error) << request.url;
        EXPECT_EQ(answer.body, "");
    }
}

TEST_F(NetworkTest, FollowsARedirectOrHandsItOver) {
    server.redirect("/old", "/new");
    server.serve("/new", "here");

    const auto followed = fetch({.url = server.url("/old")});
    EXPECT_EQ(followed.body, "here");
    EXPECT_EQ(followed.url, server.url("/new"));
    // Headers of the redirect must not mix with those of the final answer.
    EXPECT_EQ(findHeader(followed.headers, "Location"), std::nullopt);

    const auto stopped = fetch({.url = server.url("/old"), .followsRedirects = false});
    EXPECT_EQ(stopped.status, 302);
    EXPECT_EQ(stopped.redirectUrl, server.url("/new"));
}

TEST_F(NetworkTest, TimesOutOnTheRunTimeClockAndThenLetsTheLoopSleep) {
    server.stall("/slow");
    send({.url = server.url("/slow"), .timeout = 5000});
    // Lets the request reach the server first. The steps of 4999 and 1 below add up to exactly the
    // timeout, so this wait must use up none of it.
    ASSERT_TRUE(host.waitUntil([&] { return !server.requests().empty(); }));

    host.advance(4999);
    EXPECT_TRUE(answers.empty());
    host.advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, NetworkError::TimedOut);
    EXPECT_TRUE(eventLoop().poll.isEmpty());
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

TEST_F(NetworkTest, ACancelledOrAbandonedRequestNeverAnswers) {
    server.stall("/slow");
    server.serve("/quick", "kept");
    Transfer onTheWire = send({.url = server.url("/slow")});
    // An empty URL is refused, but that answer is still on its way when `cancel` comes, so it has
    // to be dropped as well.
    Transfer refused = send({});
    const Transfer kept = send({.url = server.url("/quick")});
    onTheWire.cancel();
    refused.cancel();
    EXPECT_FALSE(onTheWire.isPending());
    EXPECT_TRUE(kept.isPending());
    awaitNetwork(host);

    Transfer abandoned = send({.url = server.url("/slow")});
    // The engine restarts with a request under way. The old handle must still bear a `cancel`, and
    // the long advance gives a stray answer or timeout its chance to show.
    restart();
    abandoned.cancel();
    host.advance(60'000);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "kept");
}

TEST_F(NetworkTest, OnlyAGoodDownloadReplacesTheFile) {
    const DownloadFile file{"face.png", Directory::Documents};
    server.serve("/face", "first");
    const auto good = fetch({.url = server.url("/face"), .saveAs = file});
    ASSERT_TRUE(good.file);
    EXPECT_EQ(good.file->filename, "face.png");

    // Nothing is served there. Without `saveAs` a 404 counts as an answer, but here it is an
    // error, and the earlier download has to stay in place.
    EXPECT_EQ(fetch({.url = server.url("/gone"), .saveAs = file}).error, NetworkError::BadResponse);
    server.serve("/face", "second");
    // Fails just the write step, as a full disk would; 0 lets the other steps through.
    host.fileFault = [](FileStep step, auto&) { return step == FileStep::Write ? ENOSPC : 0; };
    const auto unsaved = fetch({.url = server.url("/face"), .saveAs = file});
    EXPECT_EQ(unsaved.error, NetworkError::CannotWriteFile);
    EXPECT_FALSE(unsaved.file);
    EXPECT_EQ(host.readDocument("face.png"), "first");
}

TEST_F(NetworkTest, AProxyDoesNotCaptureThisMachine) {
    // Nothing is set up on this second server, so the body "direct" shows that the request went
    // past it.
    LoopbackServer proxy;
    const ScopedVariable variables[] = {
        {"http_proxy", proxy.url()}, {"no_proxy", {}}, {"NO_PROXY", {}}};
    server.serve("/", "direct");
    EXPECT_EQ(fetch({.url = server.url("/")}).body, "direct");
}

}  // namespace
}  // namespace kw::test
