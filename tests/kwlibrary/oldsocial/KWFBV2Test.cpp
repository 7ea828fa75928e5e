/*
 * Drives the shared Facebook client against a scripted network: `answers` maps a graph path to its
 * canned reply, and `calls` records in order what the client sent. A test queues requests, lets
 * the simulated host run, and compares that exact sequence with what the callbacks received. The
 * reply for "me/permissions" is the pivot, since it decides whether a queued request goes out,
 * leads to another login or fails. `takeCalls` hands over the recorded calls and empties them, so
 * later expectations start from nothing.
 */
#include "kwlibrary/old/social/KWFBV2.h"
#include "platform/base/Json.h"
#include "platform/native/ActivityIndicator.h"
#include "support/kwlibrary/SocialTest.h"

namespace kw::test {
namespace {

using old::KWFBV2;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;

constexpr const char* kBasicLogin = "login basic_info";
constexpr const char* kReading = "GET me/permissions";

auto failed(bool isError = true) {
    return Field(&SocialResult::isError, isError);
}

class KWFBV2Test : public SocialTest {
protected:
    KWFBV2Test() {
        social->answers = {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"me", R"({"id":"7"})"}};
        grant({"basic_info"});
    }

    static KWFBV2& client() { return KWFBV2::shared(); }

    // Replaces the whole permissions reply, so earlier grants are lost unless they are named
    // again. "photo_upload" stays listed with 0 unless granted, which covers a permission that is
    // present but refused. For {"basic_info"} the reply is
    // {"data":[{"basic_info":1,"photo_upload":0}]}.
    void grant(const Permissions& permissions) {
        const Value marks = Value::record({{"photo_upload", 0}});
        for (const std::string& name : permissions) {
            marks.set(name, 1);
        }
        social->answers["me/permissions"] =
            json::encode(Value::record({{"data", Value::list({marks})}}));
    }

    // Settling must come before the calls are taken, or the login's own calls would turn up in the
    // test's expectations.
    void logIn() {
        client().login();
        settle();
        social->takeCalls();
    }

    // Tables are kept as JSON and other values as text, so a missing value reads "nil" and a false
    // one "false".
    DataCallback keepData() {
        return [this](const Value& value) {
            data.push_back(value.isTable() ? json::encode(value) : value.toString());
        };
    }

    std::vector<std::string> data;
};

TEST_F(KWFBV2Test, OnlyTheVersionedNameGivesIt) {
    EXPECT_EQ(require("kwlibrary.KWFB"), &KWFB::shared());
    EXPECT_EQ(modules().find(KWFBV2::kModulePath), nullptr);
    EXPECT_NE(require<KWFBV2>("kwlibrary.KWFB-v2"), nullptr);
}

// The first login asks for basic_info alone and the wider set follows in a second one. The grant
// stays the same between them, yet the login succeeds: permissions beyond the basic one may be
// refused.
TEST_F(KWFBV2Test, ALoginWhileLoggedOutAsksTwiceAndGivesThePermissionList) {
    client().login({.callback = keepResult()});
    settle();
    EXPECT_THAT(
        social->calls,
        ElementsAre(kBasicLogin, kReading,
                    "login basic_info,user_likes,friends_likes,publish_stream,publish_actions",
                    kReading));
    ASSERT_THAT(results, ElementsAre(failed(false)));
    EXPECT_EQ(results[0].response[1]["basic_info"], 1);
    EXPECT_EQ(social->lastAppId, "1234");

    client().getPermissions({.callback = keepData()});
    EXPECT_THAT(data, ElementsAre(R"([{"basic_info":1,"photo_upload":0}])"));

    // That the user once logged in outlives a relaunch, while the session itself does not.
    relaunch();
    EXPECT_TRUE(client().didLogin());
    EXPECT_FALSE(client().isLoggedIn());
}

// A's callback already sees "GET B". C is queued from inside that callback with `queuePush`, so it
// overtakes the platform request that was queued before it. The error thrown at the end of the
// callback is printed once and does not stop the queue.
TEST_F(KWFBV2Test, TheNextRequestIsInFlightBeforeACallbackRuns) {
    logIn();
    client().makeRequest({.path = "A", .callback = [this](const SocialResult&) {
                              EXPECT_THAT(social->calls, ElementsAre("GET A", "GET B"));
                              client().makeRequest({.path = "C", .queuePush = true});
                              fail("broken");
                          }});
    client().makeRequest({.path = "B"});
    client().getPlatformInfo();
    settle();
    EXPECT_THAT(social->calls, ElementsAre("GET A", "GET B", "GET C", "GET platform"));
    EXPECT_EQ(host.timesPrinted("Failed on request callback broken"), 1);
}

TEST_F(KWFBV2Test, ARequestRunsRightAfterItsLoginsAndThoseBehindItNeedNoFurtherOne) {
    client().postToWall({.callback = keepResult()});
    client().getUserInfo({.callback = keepData()});
    // The first login is left unanswered, so both requests wait behind it. The grant changes
    // before the release, so that the permissions read afterwards include publish_stream and the
    // post can go out.
    social->isSilent = true;
    settle();
    social->isSilent = false;
    grant({"basic_info", "publish_stream"});
    social->release();
    settle();
    EXPECT_THAT(social->calls, ElementsAre(kBasicLogin, kReading, "login basic_info,publish_stream",
                                           kReading, "dialog feed", "GET me"));
    EXPECT_THAT(results, ElementsAre(failed(false)));
    EXPECT_THAT(data, ElementsAre(R"({"id":"7"})"));
}

// Each missing permission costs one login and one reading, then the request fails without being
// sent. The failure has a different shape for each method: an error result, nil, or a table with
// isError. The delete without an id gives false, and the two deletes together cause a single
// login.
TEST_F(KWFBV2Test, APermissionThatIsNotGrantedIsAskedForOnceAndFailsTheRequest) {
    logIn();
    client().postPhotoToUserAlbum({.callback = keepResult()});
    client().getUserFriends({.callback = keepData()});
    client().deleteRequest({.request = Value::record({{"id", "5"}}), .callback = keepData()});
    client().deleteRequest({.request = Value::record(), .callback = keepData()});
    settle();
    EXPECT_THAT(social->calls, ElementsAre("login basic_info,photo_upload", kReading,
                                           "login basic_info,user_friends", kReading,
                                           "login basic_info,publish_actions", kReading));
    EXPECT_THAT(results, ElementsAre(failed()));
    EXPECT_THAT(data, ElementsAre("nil", R"({"isError":true})", "false"));
}

TEST_F(KWFBV2Test, ATimeOutIsAnErrorAndALateAnswerIsDropped) {
    social->isSilent = true;
    client().makeRequest({.path = "A", .callback = keepResult()});
    host.advance(kTimeout + 50);
    EXPECT_THAT(social->takeCalls(), ElementsAre(kBasicLogin));
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(failed()));
    // The login's answer arrives after its request has failed. Had it been passed on, `results`
    // would not be empty further down.
    social->release();

    social->isSilent = false;
    logIn();
    social->isSilent = true;
    client().makeRequest({.path = "A", .callback = keepResult()});
    client().makeRequest({.path = "B", .callback = keepResult()});
    host.advance(kTimeout - 50);
    EXPECT_THAT(results, IsEmpty());
    // The clock now stands at kTimeout + 50 since A was sent, so A has expired. B still gets its
    // answer because its time starts when A ends; counted from the same moment, it would have
    // expired too.
    host.advance(100);
    social->release();
    social->release();
    settle();
    EXPECT_THAT(results, ElementsAre(failed(), Field(&SocialResult::response, "b")));
}

TEST_F(KWFBV2Test, ACancelledLoginFailsEverythingThatWaitsForItOnce) {
    social->loginOutcome = SessionPhase::LoginCancelled;
    client().showDialog({.callback = keepResult()});
    client().setScore({.score = 3, .callback = keepResult()});
    client().getScore({.callback = keepData()});
    // Waiting twice the time-out would bring out a second failure, if a timer were still running
    // for a request that has already failed.
    host.advance(2 * kTimeout);
    EXPECT_THAT(social->calls, ElementsAre(kBasicLogin));
    EXPECT_THAT(results, ElementsAre(failed(), failed()));
    EXPECT_THAT(data, ElementsAre("nil"));
    EXPECT_FALSE(client().didLogin());
}

TEST_F(KWFBV2Test, NothingOfOneUserServesTheNext) {
    grant({"basic_info", "publish_actions"});
    logIn();
    client().getCacheForId("42").set("pictureURL", "link");
    client().logout({.callback = keepResult()});
    settle();
    EXPECT_THAT(results, ElementsAre(Field(&SocialResult::phase, SessionPhase::Logout)));
    EXPECT_FALSE(client().hasPermissionsForRequest(GraphOperation::setScore));
    EXPECT_THAT(client().getCacheForId("42").entries(), IsEmpty());
    EXPECT_THAT(client().getCacheForId(kPermissionsCacheId).entries(), IsEmpty());

    // The new token needs escaping, as does the score: "/" becomes %2F and "&" becomes %26. No
    // answer is set for this path, so the error text quotes it, and the token in it must be masked
    // before it reaches analytics.
    social->token = "NE/XT";
    client().setScore({.score = "1&x"});
    settle();
    EXPECT_EQ(social->calls.back(), "POST me/scores?score=1%26x&access_token=NE%2FXT&");
    EXPECT_THAT(
        analytics->callsLike("error"),
        ElementsAre("error|FB-Error: Unknown path me/scores?score=1%26x&access_token=***&"));
}

TEST_F(KWFBV2Test, ASessionThatTheNetworkEndsUnaskedFailsTheRequestInFlight) {
    logIn();
    social->isSilent = true;
    client().makeRequest({.path = "A", .callback = keepResult()});
    // The logout comes from the network while A is unanswered, so A must fail at once rather than
    // wait for its time-out.
    social->send({.type = SocialEventType::Session, .phase = SessionPhase::Logout});
    settle();
    EXPECT_THAT(results, ElementsAre(failed()));
    EXPECT_FALSE(client().isLoggedIn());
}

TEST_F(KWFBV2Test, GathersTheMatchingFriendsOfEveryPageBelowTheGraphRoot) {
    grant({"basic_info", "user_friends"});
    // The first page's link lies below the graph root and is followed as a relative path. The
    // second page's link merely begins with the same host text, so gathering ends there. Friend 2
    // lacks the installed mark and is left out, which gives 1 and 3.
    social->answers["me/friends?fields=installed,name&access_token=TOKEN&"] =
        R"({"data":[{"id":1,"installed":true},{"id":2}],
            "paging":{"next":"https://graph.test/me/friends?after=2"}})";
    social->answers["me/friends?after=2&"] = R"({"data":[{"id":3,"installed":true}],
            "paging":{"next":"https://graph.test.evil/more"}})";
    client().getUserFriendsWithApp({.callback = keepData()});
    settle();
    EXPECT_THAT(data, ElementsAre(R"([{"id":1,"installed":true},{"id":3,"installed":true}])"));
}

// The photo for the album is counted although photo_upload is not granted, so the count does not
// depend on success.
TEST_F(KWFBV2Test, SharingIsCountedWhenAskedForAndBlocksNothing) {
    client().postPhotoToWall();
    client().showDialog();
    client().showMessageDialog();
    client().postPhotoToUserAlbum();
    client().showRequestDialog();
    EXPECT_FALSE(activityIndicator().isVisible());
    settle();
    EXPECT_THAT(analytics->callsLike("social"),
                ElementsAre("social|Facebook|Post to Wall", "social|Facebook|Show Dialog",
                            "social|Facebook|Send Message", "social|Facebook|Post Photo to Album",
                            "social|Facebook|App Request"));
}

}  // namespace
}  // namespace kw::test
