/*
 * Checks the client's request queue: its order, logins, permissions, time-outs, paging and what it
 * remembers. Requests go to the scripted network one at a time, and a login or a request for a
 * permission is put in front of the request that needs it. A failed login or a logout fails what
 * is waiting. Tests compare the recorded calls with the results passed to callbacks, moving on
 * with settle() or, where the network is silent, by advancing the clock by parts of kTimeout.
 */
#include "kwlibrary/social/KWFB.h"
#include "platform/base/Json.h"
#include "platform/native/ActivityIndicator.h"
#include "support/kwlibrary/SocialTest.h"

namespace kw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr const char* kBasicLogin = "login public_profile";
constexpr const char* kPublishLogin = "login public_profile,publish_actions";
// The client reads the permissions after each successful login, including one that merely adds a
// permission, so this call follows it in the lists below.
constexpr const char* kReading = "GET me/permissions";

auto failed() {
    return Field(&SocialResult::isError, true);
}

auto answered(const char* text) {
    return ::testing::AllOf(Field(&SocialResult::isError, false),
                            Field(&SocialResult::response, Value(text)));
}

class KWFBTest : public SocialTest {
protected:
    // A path with no entry is answered with an error, which several tests use to make a request
    // fail.
    KWFBTest() { social->answers = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}; }

    static KWFB& client() { return KWFB::shared(); }

    // Taking the calls drops those of the login, so a test's own list starts empty.
    void logIn() {
        client().login();
        settle();
        social->takeCalls();
    }

    /// The `data` that a list request for "list" ends with.
    std::string collect(Filters filters = {}) {
        results.clear();
        client().makeRequest({.path = "list",
                              .callback = keepResult(),
                              .processResponse = ResponseProcessor::List,
                              .processResponseParams = std::move(filters),
                              .cleanbuffer = true});
        settle();
        return results.size() == 1 ? json::encode(results[0].response["data"]) : "not one result";
    }
};

TEST_F(KWFBTest, SendsOneAtATimeInOrderWithPushedRequestsFirst) {
    logIn();
    // Occupies the network, so the three requests after it have to queue. C is pushed ahead of A
    // and B but cannot overtake the call already made.
    client().getPlatformInfo();
    client().makeRequest({.path = "A", .callback = keepResult()});
    client().makeRequest({.path = "B", .callback = keepResult()});
    client().makeRequest({.path = "C", .callback = keepResult(), .queuePush = true});
    EXPECT_THAT(social->takeCalls(), ElementsAre("platform"));
    settle();
    EXPECT_THAT(social->calls, ElementsAre("C", "A", "B"));
    EXPECT_THAT(results, ElementsAre(answered("c"), answered("a"), answered("b")));
}

TEST_F(KWFBTest, ACallbackMaySubmitAndMayFailWithoutStoppingTheQueue) {
    logIn();
    // While B waits, C joins the end of the queue and D is pushed to its front, which gives A, D,
    // B, C. The error thrown afterwards is printed, and the queue goes on.
    client().makeRequest({.path = "A", .callback = [](const SocialResult&) {
                              client().makeRequest({.path = "C"});
                              client().makeRequest({.path = "D", .queuePush = true});
                              fail("broken");
                          }});
    client().makeRequest({.path = "B"});
    settle();
    EXPECT_THAT(social->calls, ElementsAre("A", "D", "B", "C"));
    EXPECT_EQ(host.timesPrinted("Failed on request callback broken"), 1);
}

TEST_F(KWFBTest, PublishingWhileLoggedOutLogsInAndAsksForThePermissionFirst) {
    client().showDialog({.callback = keepResult()});
    client().makeRequest({.path = "A"});
    settle();
    // The first login asks for the basic permission alone, and publishing takes a second one. A
    // needs neither but still waits for its turn behind the dialog.
    EXPECT_THAT(social->takeCalls(),
                ElementsAre(kBasicLogin, kReading, kPublishLogin, kReading, "dialog feed", "A"));
    EXPECT_EQ(social->lastAppId, "1234");
    EXPECT_THAT(results, ElementsAre(::testing::Not(failed())));

    client().showDialog();
    // There is no settle() before this check: with the login and the permission in place, the
    // request leaves inside the call.
    EXPECT_THAT(social->calls, ElementsAre("dialog feed"));
}

TEST_F(KWFBTest, ARefusedPermissionIsAskedForOnceAndTheRequestSentAllTheSame) {
    logIn();
    social->refusedPermissions = {"publish_actions"};
    client().postPhotoToUserAlbum({.callback = keepResult()});
    settle();
    EXPECT_THAT(social->calls, ElementsAre(kPublishLogin, kReading, "POST me/photos"));
    // The failure comes from the path, which has no scripted answer, and not from the refused
    // permission.
    EXPECT_THAT(results, ElementsAre(failed()));
    EXPECT_THAT(analytics->callsLike("error"),
                ElementsAre("error|FB-Error (KW-Post Photo to Album): Unknown path me/photos"));
}

TEST_F(KWFBTest, ACancelledLoginFailsEverythingThatWaited) {
    logIn();
    // The user is logged in, but publishing needs a further permission, and that login is the one
    // cancelled.
    social->loginOutcome = SessionPhase::LoginCancelled;
    client().showMessageDialog({.callback = keepResult()});
    client().postToWall({.callback = keepResult()});
    settle();
    EXPECT_THAT(social->calls, ElementsAre(kPublishLogin));
    EXPECT_THAT(results, ElementsAre(failed(), failed()));
    // One cancelled login fails both requests without sending either. The wall post is reported
    // before the message, although it was submitted after it.
    EXPECT_THAT(analytics->callsLike("error"),
                ElementsAre("error|FB-Error (Login): loginCancelled",
                            "error|FB-Request Failed (Login Failure): KW-Post to Wall",
                            "error|FB-Request Failed (Login Failure): KW-Send Message"));
    // Cancelling the request for a further permission also ends the login that was there before.
    EXPECT_FALSE(client().isLoggedIn());
    EXPECT_FALSE(client().didLogin());
}

TEST_F(KWFBTest, ALogoutFailsTheQueueButNotWhatIsSubmittedInReply) {
    logIn();
    client().logout();
    // A is waiting when the logout completes and fails with the queue. B, submitted from A's
    // callback, comes after that clearing, so it causes a new login instead of failing too.
    client().makeRequest({.path = "A", .callback = [this](const SocialResult& result) {
                              results.push_back(result);
                              client().makeRequest({.path = "B", .callback = keepResult()});
                          }});
    settle();
    EXPECT_THAT(social->calls, ElementsAre("logout", kBasicLogin, kReading, "B"));
    EXPECT_THAT(results, ElementsAre(failed(), answered("b")));
    EXPECT_THAT(analytics->calls, Contains("error|FB-Error (Login): logout"));
}

TEST_F(KWFBTest, OnlyTheOutcomeOfTheLastLoginOutlastsTheRun) {
    EXPECT_FALSE(client().didLogin());
    logIn();
    relaunch();
    // Whether the last login succeeded is saved across launches, but the session is not, and the
    // token must not reach the settings file.
    EXPECT_TRUE(client().didLogin());
    EXPECT_FALSE(client().isLoggedIn());
    EXPECT_THAT(host.readDocument("KWSettingsFile.json").value(),
                ::testing::Not(::testing::HasSubstr(social->token)));

    client().logout({.callback = keepResult()});
    settle();
    // After the relaunch nobody is logged in, so the logout has to log in first.
    EXPECT_THAT(social->calls, ElementsAre(kBasicLogin, kReading, "logout"));
    EXPECT_THAT(results, ElementsAre(Field(&SocialResult::phase, SessionPhase::Logout)));
    relaunch();
    EXPECT_FALSE(client().didLogin());
}

TEST_F(KWFBTest, NothingOfOneUserServesTheNext) {
    // Brings about the login and the publishing permission, so that there is something for the
    // logout to forget.
    client().setScore({.score = 1});
    client().getCacheForId("me").set("pictureURL", "theirs");
    client().logout();
    settle();
    EXPECT_TRUE(client().getCacheForId("me").entries().empty());
    EXPECT_TRUE(client().getCacheForId(kPermissionsCacheId).entries().empty());
    EXPECT_FALSE(client().hasPermissionsForRequest(GraphOperation::setScore));
    // This dialog needs no cached permission, so it stays allowed after the permissions have been
    // cleared.
    EXPECT_TRUE(client().hasPermissionsForRequest(GraphOperation::showRequestDialog));

    social->token = "NEXT";
    client().setScore({.score = 2});
    settle();
    // The score is signed with the new token, so the old one was not kept from the earlier
    // session.
    EXPECT_EQ(social->calls.back(), "POST me/scores?score=2&access_token=NEXT&");
}

TEST_F(KWFBTest, AnErrorThatQuotesTheTokenIsReportedWithoutIt) {
    social->token = "se|cret";
    client().deleteScore();
    settle();
    EXPECT_THAT(
        analytics->callsLike("error"),
        ElementsAre("error|FB-Error (Unk): Unknown path me/scores?method=delete&access_token=&"));
}

TEST_F(KWFBTest, SilenceFailsOnceAndALateAnswerIsDropped) {
    logIn();
    social->isSilent = true;
    client().makeRequest({.path = "A", .callback = keepResult(), .blockInterface = true});
    client().makeRequest({.path = "B", .callback = keepResult()});
    // One step short of the limit nothing has failed yet. The next step fails A, removes the
    // indicator it had asked for and lets B have its turn.
    host.advance(kTimeout - 1);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(activityIndicator().isVisible());
    host.advance(1);
    EXPECT_THAT(results, ElementsAre(failed()));
    EXPECT_FALSE(activityIndicator().isVisible());

    // Neither the late answer to A nor an event of another kind may be taken for the answer to B,
    // which is now the one waiting.
    social->release();
    social->send({.type = SocialEventType::Dialog, .response = "of another kind"});
    settle();
    EXPECT_EQ(results.size(), 1u);
    social->release();
    // Runs well past B's own limit to show that an answered request does not time out afterwards.
    host.advance(2 * kTimeout);
    EXPECT_THAT(results, ElementsAre(failed(), answered("b")));
}

TEST_F(KWFBTest, ALoginThatNeverAnswersIsNotTriedAgain) {
    social->isSilent = true;
    client().postToWall({.callback = keepResult()});
    host.advance(3 * kTimeout);
    // The login's answer arrives after it was given up, so it must neither log the user in nor
    // revive the post.
    social->release();
    settle();
    EXPECT_THAT(social->calls, ElementsAre(kBasicLogin));
    EXPECT_THAT(results, ElementsAre(failed()));
    EXPECT_FALSE(client().isLoggedIn());
}

TEST_F(KWFBTest, WithoutTheLibraryARequestFailsPromptlyButNotInsideTheCall) {
    host.plugins().remove(SocialNetwork::kPluginName);
    client().postToWall({.callback = keepResult()});
    // The failure has to come after the call returns, so that callers meet the same order of
    // events with and without the library.
    EXPECT_THAT(results, IsEmpty());
    settle();
    EXPECT_THAT(results, ElementsAre(failed()));
}

TEST_F(KWFBTest, CollectsAListPageByPage) {
    logIn();
    social->answers = {{"list", R"({"data":[{"n":1},{"n":2},{"n":1}],
                     "paging":{"next":"https://graph.test/list?after=3"}})"},
                       {"list?after=3&", R"({"data":[{"n":4},{"n":1}],"paging":{}})"}};
    // Pages are joined in order and repeated entries are kept. Filtering for n = 1 then leaves
    // three of the five.
    EXPECT_EQ(collect(), R"([{"n":1},{"n":2},{"n":1},{"n":4},{"n":1}])");
    EXPECT_EQ(collect({{"n", 1}}), R"([{"n":1},{"n":1},{"n":1}])");

    // None of these leads to a second page: the first links to another host, and the second has a
    // link but no data. A record under data is returned as it is, and an answer that is no table
    // gives an empty one.
    const std::pair<const char*, const char*> singlePages[] = {
        {R"({"data":[1],"paging":{"next":"https://graph.test.example/list"}})", "[1]"},
        {R"({"paging":{"next":"https://graph.test/list?after=3"}})", "{}"},
        {R"({"data":{"url":"u"}})", R"({"url":"u"})"},
        {"not JSON", "{}"},
        {"7", "{}"}};
    for (const auto& [answer, data] : singlePages) {
        social->answers["list"] = answer;
        EXPECT_EQ(collect(), data) << answer;
    }
}

TEST_F(KWFBTest, EachPageHasATimeOutOfItsOwnAndKeepsItsPlace) {
    logIn();
    social->answers["list"] = R"({"data":[1],"paging":{"next":"https://graph.test/more"}})";
    social->isSilent = true;
    // The network is silent, so this only starts the list request, and its return value has no
    // meaning here.
    collect();
    client().makeRequest({.path = "A", .queuePush = true});
    host.advance(kTimeout - 10);
    social->release();
    // Almost two limits have passed in all, but the second page began its own at the release. The
    // pushed request A has still not been sent, because the next page goes ahead of it.
    host.advance(kTimeout - 10);
    EXPECT_THAT(social->calls, ElementsAre("list", "more&"));
    // Completes the second page's limit, which fails the whole list with a single result.
    host.advance(10);
    EXPECT_THAT(results, ElementsAre(failed()));
}

TEST_F(KWFBTest, PermissionsAreCachedUntilInvalidated) {
    logIn();
    client().getPermissions({.callback = keepResult()});
    // Served inside the call from what the login has read, with no settle() and no further
    // request.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].response["data"][1]["status"], "granted");

    client().getPermissions({.invalidateCache = true});
    for (int attempt = 0; attempt < 2; ++attempt) {
        client().getPermissions({.userId = "7"});
        settle();
    }
    // Invalidating costs one new read. Another user's permissions are not cached, so asking twice
    // for user 7 makes two calls.
    EXPECT_THAT(social->calls, ElementsAre(kReading, "GET 7/permissions", "GET 7/permissions"));
}

}  // namespace
}  // namespace kw::test
