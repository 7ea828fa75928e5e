/*
 * Drives the earlier Facebook client through its queue of requests: the first call triggers a
 * login, the rest wait behind it, and each runs once the previous callback has returned. Most
 * requests go to a scripted social plugin that records its calls, while scores and achievements go
 * over HTTP to a loopback server with the app's own token. Callbacks append to one list of notes,
 * so a test can compare results and their order in one go. Nothing is answered until the test
 * settles, usually by taking the notes.
 */
#include "kwlibrary/old/social/KWFBV1.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/Dialogs.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using old::KWFBV1;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kLogin =
    "login basic_info,publish_stream,user_likes,friends_likes,publish_actions";

class KWFBV1Test : public SocialTest {
protected:
    KWFBV1Test() {
        // The configuration comes before the relaunch so that the client is loaded with the
        // loopback server's address.
        setConfig(KWFBConfig{.appId = "1234", .appToken = "APP|KEY", .graphAddress = graph.url()});
        relaunch();
        // A path without an entry here is answered with an error, which the failure test uses for
        // the photo upload.
        social->answers = {{"me", R"({"id":"7"})"},
                           {"8", R"({"id":"8"})"},
                           {"me/feed", R"({"id":"post"})"},
                           {"a%2Fb/likes", "true"}};
    }

    static KWFBV1& client() { return *require<KWFBV1>("kwlibrary.KWFB-v1"); }

    SocialCallback note() {
        return [this](const SocialResult& result) {
            // A plain true from the plugin is noted as {}, while a successful score is noted as
            // null.
            notes.push_back(result.isError ? "error" : json::encode(result.response));
        };
    }

    void completeAchievement() {
        // The address contains ? and & so that a missing escape would show in the query.
        client().completeAchievement("http://a.test/?x&y", [this](const auto& result) {
            notes.push_back(concat("didComplete ", result.didComplete));
        });
    }

    // Lets the plugin's queue run first and then waits for the loopback server, since one call may
    // need both. The list is emptied, so each call returns only what is new.
    std::vector<std::string> takeNotes() {
        settle();
        awaitNetwork(host);
        return std::exchange(notes, {});
    }

    LoopbackServer graph;
    std::vector<std::string> notes;
};

TEST_F(KWFBV1Test, RequestsWaitBehindOneLoginAndRunInOrderAfterEachCallback) {
    client().getUserInfo([this](const SocialResult& result) {
        // The next request must not have been sent while this callback runs. The dialog asked for
        // here joins the end of the queue, behind the two requests made below.
        EXPECT_EQ(social->calls.back(), "GET me");
        note()(result);
        client().showDialog();
    });
    client().likeObject("a/b", note());
    client().postToWall(Value::record({{"message", "Hi"}}));
    EXPECT_THAT(takeNotes(), ElementsAre(R"({"id":"7"})", "{}"));
    EXPECT_THAT(social->calls, ElementsAre(kLogin, "GET me", "POST a%2Fb/likes", "POST me/feed",
                                           "dialog stream.publish"));
    EXPECT_EQ(shownAlert(), (ShownAlert{"Share on Facebook", "Message posted!", {"Ok"}}));
    EXPECT_TRUE(client().didLogin());
}

TEST_F(KWFBV1Test, GathersTheFriendsOfEveryPageAndTracesNoToken) {
    // The next page is given as a full address with a token in it; the plugin is then asked for
    // the path and query alone.
    social->answers["me/friends?fields=name,installed"] =
        R"({"data":[{"id":1,"installed":true},{"id":2}],"paging":{"next":")" +
        graph.url("/me/friends?access_token=PAGE-KEY") + R"("}})";
    // Token-like texts are planted in an ordinary field, in a token field and in the page's
    // address, so each way into the log is tried.
    social->answers["me/friends?access_token=PAGE-KEY"] =
        R"({"data":[{"installed":true,"note":"TOKEN APP|KEY","access_token":"OTHER-KEY"}]})";
    social->answers["me/friends"] = R"({"data":[{"id":2}]})";
    client().getUserFriendsWithApp(keepResult());
    client().getUserFriends(note());
    EXPECT_THAT(takeNotes(), ElementsAre(R"([{"id":2}])"));
    ASSERT_EQ(results.size(), 1);
    // One friend with the app from each page; the friend without it is dropped.
    EXPECT_EQ(results[0].response.length(), 2);

    EXPECT_EQ(host.timesPrinted("MAKING REQUEST OLD"), 5);
    EXPECT_EQ(host.timesPrinted("FB LISTENER"), 4);
    EXPECT_EQ(host.timesPrinted("FINISH currentRequest"), 3);
    EXPECT_EQ(host.timesPrinted("me/friends?access_token=***"), 2);
    // Both counts must be zero, since neither can be negative.
    EXPECT_EQ(host.timesPrinted("TOKEN") + host.timesPrinted("KEY"), 0);
}

TEST_F(KWFBV1Test, AnErrorIsShownAndFailsEveryRequestAndTheClientGoesOn) {
    client().postPhotoToUserAlbum("Sunset", Directory::Temporary, "a.png", note());
    client().postToWall({});
    client().getUserInfo([this](const SocialResult& result) {
        note()(result);
        client().likeObject("a/b", note());
    });
    // Nothing but the login has gone out yet; the queue moves on only when the test settles.
    EXPECT_THAT(social->takeCalls(), ElementsAre(kLogin));
    // Holding back the answer keeps the upload pending, so its parameters can be read before the
    // queue is failed.
    social->isSilent = true;
    settle();
    EXPECT_EQ(json::encode(social->lastParams),
              R"({"message":"Sunset","source":{"baseDir":"TemporaryDirectory",)"
              R"("filename":"a.png","type":"image"}})");
    social->isSilent = false;
    social->release();
    EXPECT_THAT(takeNotes(), ElementsAre("error", "error", "{}"));
    // The wall post and the user lookup were failed without being sent, and the like made from
    // within a failing callback starts afresh with no new login.
    EXPECT_THAT(social->calls, ElementsAre("POST me/photos", "POST a%2Fb/likes"));
    EXPECT_EQ(shownAlert(), (ShownAlert{"FB-Error", "Unknown path me/photos", {"OK"}}));
    // Three requests fail, but only one alert is shown.
    EXPECT_EQ(alerts().count(), 1);
}

TEST_F(KWFBV1Test, AFailedOrCancelledLoginAnswersEveryCallerOnceWithAnError) {
    for (const auto outcome : {SessionPhase::LoginFailed, SessionPhase::LoginCancelled}) {
        social->loginOutcome = outcome;
        client().login(note(), {"email"});
        client().setScore(5, note());
        completeAchievement();
        EXPECT_THAT(takeNotes(), ElementsAre("error", "didComplete false", "error"));
        // The three calls share a single login, and a failed one is not remembered: the second
        // round tries again.
        EXPECT_THAT(social->takeCalls(), ElementsAre("login email"));
    }
    EXPECT_THAT(graph.requests(), IsEmpty());
}

TEST_F(KWFBV1Test, ALogoutFailsWhatWaitsAndForgetsTheUser) {
    client().getUserInfo([](const SocialResult&) {});
    client().logout(note());
    client().likeObject("a/b", note());
    client().setScore(1, note());
    // The two waiting requests fail first, and the logout's own callback comes last with {}.
    EXPECT_THAT(takeNotes(), ElementsAre("error", "error", "{}"));
    // The lookup that was ahead of the logout still runs; the like behind it is never sent.
    EXPECT_THAT(social->takeCalls(), ElementsAre(kLogin, "GET me", "logout"));
    EXPECT_FALSE(client().didLogin());

    social->answers["me"] = R"({"id":"9"})";
    client().setScore(2);
    takeNotes();
    // The score logs in again and asks for the user anew; a remembered id would have given
    // /7/scores.
    EXPECT_EQ(graph.requests().back().path, "/9/scores");
}

TEST_F(KWFBV1Test, AScoreGoesToTheUserWithTheAppsTokenWhoeverWasLookedUpLast) {
    graph.serve("/7/scores", "true");
    client().setScore(12, note());
    client().getUserInfo([this](const SocialResult&) { client().setScore(13); }, "8");
    // Only the first score has a callback that takes notes, so a single entry is right although
    // two scores are sent.
    EXPECT_THAT(takeNotes(), ElementsAre("null"));
    ASSERT_EQ(graph.requests().size(), 2);
    for (const ReceivedRequest& request : graph.requests()) {
        // Looking up user 8 must not change whose score is written.
        EXPECT_EQ(request.method + request.path, "POST/7/scores");
        EXPECT_THAT(request.query, ::testing::MatchesRegex("score=1[23]&access_token=APP%7CKEY"));
    }
}

TEST_F(KWFBV1Test, ScoresAndAchievementsReportWhatTheNetworkAnswered) {
    // The body counts as much as the status: an error inside a 200 is still a failure. The second
    // row's error fails a score but counts an achievement as complete, and the last row has a body
    // that is not JSON.
    const struct {
        Reply reply;
        const char* score;
        const char* achievement;
    } cases[] = {{{200, "true"}, "null", "didComplete true"},
                 {{400, R"({"error":{"code":3501}})"}, "error", "didComplete true"},
                 {{200, R"({"error":{"code":190}})"}, "error", "didComplete false"},
                 {{502, "Bad gateway"}, "error", "didComplete false"}};
    for (const auto& [reply, score, achievement] : cases) {
        graph.reply("/7/scores", reply);
        graph.reply("/7/achievements", reply);
        client().setScore(1, note());
        // The notes are taken after each call so that the two outcomes of one reply stay apart.
        EXPECT_THAT(takeNotes(), ElementsAre(score)) << reply.body;
        completeAchievement();
        EXPECT_THAT(takeNotes(), ElementsAre(achievement)) << reply.body;
    }
    // An unescaped & would end the achievement's address early and turn y into a parameter of its
    // own.
    EXPECT_EQ(graph.requests().back().query,
              "achievement=http%3A%2F%2Fa.test%2F%3Fx%26y&access_token=APP%7CKEY");
}

}  // namespace
}  // namespace kw::test
