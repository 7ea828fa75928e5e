/*
 * Loads pages into web views and popups, mostly from a loopback server, and checks what their
 * filter is asked. The fixture's filter writes addresses and error codes into heard as they come.
 * A request only starts a load, so tests let the host run, by awaitNetwork or advance, before they
 * read the outcome.
 */
#include "platform/base/Format.h"
#include "platform/native/WebPopup.h"
#include "platform/native/WebView.h"
#include "platform/time/EventLoop.h"
#include "support/platform/Dialogs.h"
#include "support/platform/EngineTest.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WebViewTest : public EngineTest {
protected:
    /// Notes addresses without the server's part, and errors by code; refuses the "app" scheme.
    UrlFilter filter() {
        return [this](const UrlRequest& request) {
            const auto start = request.url.starts_with(server.url()) ? server.url().size() : 0;
            heard.push_back(request.errorCode ? concat(*request.errorCode)
                                              : request.url.substr(start));
            // A message comes exactly when there is a code.
            EXPECT_EQ(request.errorMessage.empty(), !request.errorCode);
            return !request.url.starts_with("app:");
        };
    }

    Ref<WebView> open() {
        return newWebView({.x = 20, .y = 40, .width = 400, .height = 200, .urlFilter = filter()});
    }

    void showPopup(const std::string& url) {
        webPopup().show({.width = 400, .height = 200, .url = url, .urlFilter = filter()});
        awaitNetwork(host);
    }

    void follow(std::string_view link) {
        followLink(host, link);
        awaitNetwork(host);
    }

    LoopbackServer server;
    std::vector<std::string> heard;
};

TEST_F(WebViewTest, AsksTheFilterAboutEveryAddressRedirectAndLink) {
    // Relative addresses resolve against the page they stand on: the link to one on /games/list
    // leads to /games/one.
    server.redirect("/", "games/list");
    server.serve("/games/list", "<a href='one'>First</a> or <a href='/out'>leave</a>");
    server.serve("/games/one", "One");
    server.redirect("/out", "app:close");
    const auto view = open();
    view->request(server.url("/"));
    EXPECT_THAT(heard, IsEmpty());
    awaitNetwork(host);
    EXPECT_EQ(view->pageText(), "First or leave");

    follow("leave");
    // The redirect of /out to app:close was refused, so the view stays on the page it had, and no
    // error is heard.
    EXPECT_EQ(view->url(), server.url("/games/list"));
    follow("First");
    EXPECT_EQ(view->pageText(), "One");
    EXPECT_THAT(heard, ElementsAre("/", "/games/list", "/out", "app:close", "/games/one"));
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

TEST_F(WebViewTest, ReportsFailuresByCode) {
    server.redirect("/loop", "/loop");
    server.reply("/zip", {.contentType = "application/zip"});
    const std::pair<std::string, const char*> cases[] = {
        {"", "-1009"},
        {LoopbackServer::unreachableUrl(), "-1009"},
        {"market://details", "-1002"},
        {server.url("/loop"), "-1007"},
        {server.url("/zip"), "-1011"}};
    const auto view = open();
    for (const auto& [url, code] : cases) {
        view->request(url);
        awaitNetwork(host);
        // The code must be the last thing heard. One view takes all the addresses, so a failure
        // must not stop the next load.
        EXPECT_EQ(heard.back(), code) << url;
        EXPECT_FALSE(view->isLoading());
    }
}

TEST_F(WebViewTest, ANewAddressCancelsTheLoadAndRemovalSilencesIt) {
    server.stall("/slow");
    const auto view = open();
    view->request(server.url("/slow"));
    view->request(server.url("/slow?again"));
    host.advance(0);
    view->removeSelf();
    EXPECT_EQ(network().pendingCount(), 0);
    host.advance(60'000);
    // The -999 is for the first load, which the second cancelled. Removal ends the second without
    // a word, even a minute later.
    EXPECT_THAT(heard, ElementsAre("/slow", "/slow?again", "-999"));
}

TEST_F(WebViewTest, ReadsNoFileButItsOwn) {
    host.writeDocument("my ad.html", "<a href='secret.txt'>peek</a>");
    host.writeDocument("secret.txt", "secret");
    const auto view = open();
    view->request("my ad.html", Directory::Documents);
    host.advance(0);
    // The filter lets secret.txt pass and the file exists, yet the view answers -1002 and keeps
    // its page. A missing file gives -1100 instead.
    follow("peek");
    EXPECT_EQ(view->pageText(), "peek");
    EXPECT_THAT(heard, ElementsAre(fileUrl("my ad.html", Directory::Documents),
                                   fileUrl("secret.txt", Directory::Documents), "-1002"));

    view->request("absent.html", Directory::Documents);
    host.advance(0);
    EXPECT_EQ(heard.back(), "-1100");
}

TEST_F(WebViewTest, DraggingScrollsWithoutFollowingTheLinkUnderTheFinger) {
    std::string html = "<p><a href='app:top'>Top</a>";
    // Enough lines to push End out of the view, where linkPosition finds nothing.
    for (int line = 0; line < 12; ++line) {
        html += "<p>Line";
    }
    server.serve("/", html + "<p><a href='app:end'>End</a>");
    const auto view = open();
    view->request(server.url("/"));
    awaitNetwork(host);
    EXPECT_FALSE(view->linkPosition("End"));

    const Vec2 top = view->linkPosition("Top").value();
    // The drag begins on the Top link, whose app:top must stay unheard, and is long enough to
    // bring End into sight.
    host.drag(top, top - Vec2{0, 1000});
    EXPECT_FALSE(view->linkPosition("Top"));
    follow("End");
    EXPECT_THAT(heard, ElementsAre("/", "app:end"));
}

TEST_F(WebViewTest, ThePopupClosesOnARefusalACancelOrTheBackKey) {
    server.serve("/", "<a href='app:done'>Done</a>");
    showPopup(server.url("/"));
    // Popups do not pile up: after showing two, one refused link leaves none.
    showPopup(server.url("/"));
    follow("Done");
    EXPECT_EQ(shownWebView(), nullptr);

    showPopup(server.url("/"));
    webPopup().cancel();
    EXPECT_EQ(shownWebView(), nullptr);

    showPopup(server.url("/"));
    EXPECT_TRUE(host.pressKey("back"));
    // Back tells the filter kLeavePageUrl. With the popup gone, the next press is taken by nobody.
    EXPECT_EQ(heard.back(), kLeavePageUrl);
    EXPECT_EQ(shownWebView(), nullptr);
    EXPECT_FALSE(host.pressKey("back"));
}

TEST_F(WebViewTest, APopupThatAFilterOpensOutlivesTheRefusal) {
    // The filter opens a new popup while the old one waits for its answer. The refusal must close
    // only the old one, and the new one goes on to load an address the server has no page for.
    webPopup().show({.url = "app:first", .urlFilter = [&](const UrlRequest&) {
                         webPopup().show({.width = 99, .height = 99, .url = server.url("/")});
                         return false;
                     }});
    awaitNetwork(host);
    ASSERT_NE(webPopup().view(), nullptr);
    EXPECT_EQ(webPopup().view()->pageText(), "Not found");
}

TEST_F(WebViewTest, AReplacementForThePopupCanFallBackOnTheRealOne) {
    // What replace returns still reaches the popup that was displaced.
    const auto real =
        webPopup().replace({[&](const WebPopupDef& def) { heard.push_back(def.url); }, [] {}});
    showPopup("diverted");
    EXPECT_THAT(heard, ElementsAre("diverted"));
    EXPECT_EQ(shownWebView(), nullptr);

    real.show({});
    // Goes to the replacement, whose cancel does nothing, so the real popup stays until it is
    // cancelled itself.
    webPopup().cancel();
    EXPECT_NE(shownWebView(), nullptr);
    real.cancel();
    EXPECT_EQ(shownWebView(), nullptr);
}

}  // namespace
}  // namespace kw::test
