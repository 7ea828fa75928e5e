#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/services/KWInterAppCommunication.h"
#include "kwlibrary/services/KWPush.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KWPushTest : public LibraryTest {
protected:
    KWPushTest() {
        setConfig(KWPushConfig{server.url(), "key", "secret", "https://links.test/"});
        KWPush::shared().init();
    }

    static void push(const std::string& text, ApplicationState state) {
        notificationEvents().emit({{.alert = text}, NotificationType::Remote, state});
    }

    LoopbackServer server;
};

TEST_F(KWPushTest, RegistersTheTokenOnce) {
    for (const char* token : {"", "ab/../12"}) {
        notificationEvents().emit({.type = NotificationType::RemoteRegistration, .token = token});
    }
    awaitNetwork(host);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/api/device_tokens/ab/../12") << "the token is one path segment";
    EXPECT_EQ(requests[0].header("Authorization"), "Basic a2V5OnNlY3JldA==");
}

TEST_F(KWPushTest, OpensTheFirstPlainAddressOrElseTheLinkWord) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Try the new levels! Update now", {"https://links.test/try-the-new-levels"}},
        {"Now TRY\tor tRy it\tout", {"https://links.test/try-it-out"}},
        {"Try http:// or http://a.test/b?c=1 or http://d.test", {"http://a.test/b?c=1"}},
        {"See https://a.test", {}},
        {"", {}},
    };
    for (const auto& [text, links] : cases) {
        push(text, ApplicationState::Inactive);
        EXPECT_EQ(std::exchange(host.openedUrls, {}), links) << text;
    }
}

TEST_F(KWPushTest, AsksFirstWhileTheGameIsInFront) {
    push("http://a.test", ApplicationState::Active);
    EXPECT_EQ(shownAlert(), (ShownAlert{"Push Alert", "http://a.test", {"Close", "View"}}));
    pressAlertButton(host, "Close");
    EXPECT_THAT(host.openedUrls, IsEmpty());
    push("http://a.test", ApplicationState::Active);
    pressAlertButton(host, "View");
    EXPECT_THAT(host.openedUrls, ElementsAre("http://a.test"));
}

using KWInterAppCommunicationTest = LibraryTest;

TEST_F(KWInterAppCommunicationTest, BuildsAnAddressOfWordsAndEscapes) {
    EXPECT_EQ(KWInterAppCommunication::buildURL("com.other", Value::record({{"a_b", -1.5}})),
              "com.other://app/json;%7b%22a_b%22%3a%2d1%2e5%7d");
    const Value circular = Value::record();
    circular.set("self", circular);
    EXPECT_EQ(KWInterAppCommunication::buildURL("other", circular), "other://app/json");
    circular.set("self", {});
}

TEST_F(KWInterAppCommunicationTest, AnnouncesWhatTheOpeningAddressCarries) {
    const auto& links = KWInterAppCommunication::shared();
    std::vector<std::string> heard;
    KWNotification::shared().registerListener(
        kApplicationOpenedFromURL,
        [&](const Notification& n) { heard.push_back(json::encode(n.payload())); });
    host.send(SystemEventType::ApplicationStart, "me://app/json;%7b%7d");
    host.send(SystemEventType::ApplicationOpen);
    EXPECT_TRUE(links.params().isNothing());

    const std::string gift = links.buildURL("me", Value::record({{"gift", "a;b?c#é 100%"}}));
    for (const char* address : {"me://app/json", "me://app/json;%7b", "me://app/json;5"}) {
        host.send(SystemEventType::ApplicationOpen, address);
    }
    host.send(SystemEventType::ApplicationOpen, gift + "?from=other");
    EXPECT_THAT(heard, ElementsAre("{}", "{}", "{}", R"({"gift":"a;b?c#é 100%"})"));
    EXPECT_EQ(links.params()["gift"], "a;b?c#é 100%");
}

}  // namespace
}  // namespace kw::test
