/*
 * Checks the service that keeps a user's profile, inbound requests and pictures in a data file and
 * announces changes as notifications. The fixture listens to those notifications, while the
 * scripted network supplies answers and records calls. The usual course is to start from a
 * prepared file, call the service, let it settle, and compare the announcements and the saved
 * data. Stopping drops the state that is announced but keeps the file, while disconnecting empties
 * both.
 */
#include "kwlibrary/social/KWFBService.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFile = "kwfbservice.json";
constexpr const char* kProfile = R"({"id":"7","name":"Ana"})";
// Saved data is compared as encoded text, in which keys come out in alphabetical order, so data
// has to stand before id here.
constexpr const char* kTwoRequests = R"([{"data":"x","id":"1"},{"data":"y","id":"2"}])";

class KWFBServiceTest : public SocialTest {
protected:
    KWFBServiceTest() {
        social->answers["me"] = kProfile;
        // Each notification becomes one "name=payload" string, so a test can check what was
        // announced and in which order at once.
        KWNotification::shared().registerListener(kFacebookService, [this](
                                                                        const Notification& note) {
            posts.push_back(concat(note.values[1].toString(), "=", json::encode(note.payload())));
        });
    }

    // The file has to be written before start(), which loads it. What starting itself announces is
    // cleared, so posts holds just what the test causes.
    void startWith(std::string_view savedJson) {
        host.writeDocument(kFile, savedJson);
        service.start();
        posts.clear();
    }

    // Asks for the data by file name rather than through the service, so it also works once the
    // service has stopped.
    std::string saved(std::string_view key) const {
        return json::encode(KWAsyncData::peekDataFile(key, kFile));
    }

    static std::string deletionOf(std::string_view id) {
        return concat("POST ", id, "?method=delete&access_token=TOKEN&");
    }

    KWFBService service;
    std::vector<std::string> posts;
};

TEST_F(KWFBServiceTest, DoesNothingUntilStarted) {
    const DataCallback unexpected = [](const Value&) { ADD_FAILURE(); };
    service.connect();
    service.disconnect();
    service.broadcastCurrentState();
    service.fetchUserInfo();
    service.fetchInboundRequests();
    service.fetchPicture({});
    service.sendRequest(Value::record(), unexpected);
    service.deleteRequest(Value::record({{"id", "1"}}), unexpected);
    service.stop();
    settle();
    EXPECT_THAT(social->calls, IsEmpty());
    EXPECT_THAT(posts, IsEmpty());
    // Not even an empty data file may appear before the service is started.
    EXPECT_FALSE(host.readDocument(kFile));
}

TEST_F(KWFBServiceTest, ConnectingStoresTheProfileAndStoppingKeepsIt) {
    startWith("{}");
    service.connect();
    settle();
    EXPECT_THAT(posts, ElementsAre("loggedIn=true", concat("userInfo=", kProfile)));
    EXPECT_THAT(analytics->calls, Contains("event|KW-FacebookService|Just Connected"));
    EXPECT_EQ(saved("userInfo"), kProfile);

    // The answer to this fetch arrives after stop() and has to be dropped. Had it been stored, the
    // restart below would announce it in place of the profile on file.
    social->answers["me"] = R"({"name":"too late"})";
    service.fetchUserInfo();
    service.stop();
    settle();
    EXPECT_EQ(posts.back(), "userInfo=null");
    service.start();
    EXPECT_EQ(posts.back(), concat("userInfo=", kProfile));
}

TEST_F(KWFBServiceTest, ALoginThatFailsOrIsCancelledAnnouncesNothing) {
    startWith("{}");
    for (const auto outcome : {SessionPhase::LoginFailed, SessionPhase::LoginCancelled}) {
        // Once logged in, it is the service's own login that ends this way.
        social->loginOutcome = SessionPhase::Login;
        service.fetchPicture({});
        settle();
        social->loginOutcome = outcome;
        service.connect();
        settle();
        // The login made for the picture is not announced either, since the service did not ask to
        // connect.
        EXPECT_THAT(posts, IsEmpty());
    }
}

TEST_F(KWFBServiceTest, DisconnectingForgetsTheUserEvenWhenTheLogoutFails) {
    startWith(concat(R"({"userInfo":)", kProfile, "}"));
    // Logging out while logged out begins with a login, so a login that fails makes the logout
    // fail too.
    social->loginOutcome = SessionPhase::LoginFailed;
    service.disconnect();
    settle();
    EXPECT_THAT(posts, ElementsAre("inboundRequests=null", "pictures=null", "userInfo=null",
                                   "loggedIn=false"));
    EXPECT_EQ(host.readDocument(kFile), "{}");
    EXPECT_THAT(analytics->calls, Contains("event|KW-FacebookService|Just Disconnected"));
}

TEST_F(KWFBServiceTest, FetchedRequestsReplaceTheStoredOnesUnlessTheFetchFails) {
    startWith(concat(R"({"inboundRequests":)", kTwoRequests, "}"));
    service.fetchInboundRequests();
    settle();
    // No answer is scripted for the requests yet, so this fetch fails and the stored list stays
    // without an announcement.
    EXPECT_EQ(saved("inboundRequests"), kTwoRequests);
    EXPECT_THAT(posts, IsEmpty());

    // Request 3 has no data, so it is deleted on the network and not stored. Request 4 has some
    // and replaces both stored requests, 1 and 2.
    social->answers["me/apprequests"] = R"({"data":[{"id":"3"},{"id":"4","data":"z"}]})";
    service.fetchInboundRequests();
    settle();
    EXPECT_EQ(saved("inboundRequests"), R"([{"data":"z","id":"4"}])");
    EXPECT_EQ(social->calls.back(), deletionOf("3"));

    // Nothing with data is no news: the stored list stays, and what has no data still goes.
    for (const char* answer : {R"({"data":[]})", R"({"data":[{"id":"5"}]})"}) {
        social->answers["me/apprequests"] = answer;
        service.fetchInboundRequests();
        settle();
        EXPECT_EQ(saved("inboundRequests"), R"([{"data":"z","id":"4"}])") << answer;
    }
    EXPECT_EQ(social->calls.back(), deletionOf("5"));
}

TEST_F(KWFBServiceTest, DeletedRequestsLeaveTheListBeforeTheNetworkAnswers) {
    startWith(concat(R"({"inboundRequests":)", kTwoRequests, "}"));
    // Lists count from 1, so this is the request with id 1, and id 2 is the one left after its
    // deletion.
    const Value first = service.asyncData().getLocalData("inboundRequests")[1];
    // The flag keeps the stored entry, so this call changes and announces nothing locally.
    service.deleteRequest(first, {}, /*doNotDeleteLocal=*/true);
    EXPECT_EQ(saved("inboundRequests"), kTwoRequests);
    service.deleteRequest(first);
    EXPECT_EQ(saved("inboundRequests"), R"([{"data":"y","id":"2"}])");
    service.deleteAllInboundRequests();
    // The list is already empty, so the second call is silent. The two announcements come from the
    // single deletion and the first deletion of all.
    service.deleteAllInboundRequests();
    EXPECT_EQ(saved("inboundRequests"), "{}");
    EXPECT_EQ(posts.size(), 2u);
    settle();
    EXPECT_THAT(social->calls, ::testing::IsSupersetOf({deletionOf("1"), deletionOf("2")}));
}

TEST_F(KWFBServiceTest, OnesOwnPictureIsFiledUnderTheProfileKnownWhenItArrives) {
    LoopbackServer server;
    server.serve("/face", "picture");
    // The default size of 40 units is asked for as 80 pixels, while the stored record below keeps
    // 40.
    social->answers["me/picture?redirect=false&width=80&height=80&"] =
        concat(R"({"data":{"url":")", server.url("/face"), R"("}})");
    startWith("{}");
    // The profile is requested first but is still unknown when the picture is asked for. The
    // request therefore goes out for "me", and the file is entered under id 7 once both have
    // arrived.
    service.fetchUserInfo();
    service.fetchPicture({});
    settle();
    awaitNetwork(host);

    const Value picture = KWAsyncData::peekDataFile("pictures", kFile)["7"];
    EXPECT_EQ(files().read(picture["filename"].toString(), Directory::Temporary).bytes, "picture");
    EXPECT_EQ(picture["directory"], "TemporaryDirectory");
    EXPECT_EQ(picture["width"], 40);
}

}  // namespace
}  // namespace kw::test
