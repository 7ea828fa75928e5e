#include "kwlibrary/core/KWInternet.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

class KWInternetTest : public LibraryTest {
protected:
    // Gives no value while the answer is still open; the callback then runs later. Once the answer
    // is known it runs within the call, adding for example "c+".
    std::optional<bool> ask(const std::string& who) {
        return KWInternet::shared().executeIfInternet([this, who] { log += who + "+"; },
                                                      [this, who] { log += who + "-"; });
    }

    std::string log;
};

TEST_F(KWInternetTest, AnyAnswerCountsAndEarlyCallersAreServedLastFirst) {
    LoopbackServer server;
    // Must be set before the first question, which sends the probe. An error page also proves that
    // the network works.
    setConfig(KWInternetConfig{.probeUrl = server.url("/not-found")});
    EXPECT_EQ(ask("a"), std::nullopt);
    ask("b");
    awaitNetwork(host);
    EXPECT_EQ(ask("c"), true);
    // Waiting callers are served from the newest to the oldest, b before a, and c is answered from
    // the known result without a second request.
    EXPECT_EQ(log, "b+a+c+");
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(KWInternetTest, ANetworkErrorMeansUnreachable) {
    setConfig(KWInternetConfig{.probeUrl = LoopbackServer::unreachableUrl()});
    ask("a");
    awaitNetwork(host);
    EXPECT_EQ(ask("b"), false);
    EXPECT_EQ(log, "a-b-");
}

TEST_F(KWInternetTest, OnlyOnTheSimulatorARectangleStandsInForTheWebPopup) {
    setConfig(KWInternetConfig{.probeUrl = ""});
    const WebPopupDef popup = {.x = 10, .y = 20, .width = 100, .height = 50};
    KWInternet::shared();
    webPopup().show(popup);
    EXPECT_NE(webPopup().view(), nullptr);
    webPopup().cancel();
    EXPECT_EQ(webPopup().view(), nullptr);

    host.profile.environment = "simulator";
    relaunch();
    KWInternet::shared();
    webPopup().show(popup);
    EXPECT_EQ(webPopup().view(), nullptr);
    // The rectangle covers the area asked for: 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_EQ(stage().root().contentBounds(), (Bounds{10, 20, 110, 70}));
    webPopup().cancel();
    EXPECT_EQ(stage().root().numChildren(), 0);
}

}  // namespace
}  // namespace kw::test
