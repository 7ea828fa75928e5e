/*
 * Checks the Graph operations of the shared client, from the path each one builds to the value its
 * callback receives. The scripted network in the fixture records calls, answers by exact path and
 * can refuse permissions. An operation is queued first, and settle() lets the login, the request
 * and the callback run, so expectations on calls mostly come after it. The picture tests add a
 * local server, because the network supplies a link and the image itself is then downloaded to a
 * file.
 */
#include "kwlibrary/social/KWFB.h"
#include "platform/base/Json.h"
#include "platform/native/ActivityIndicator.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GraphOperationsTest : public SocialTest {
protected:
    static KWFB& client() { return KWFB::shared(); }

    // Encoding the value lets a test tell a callback that received nothing, kept as "null", from
    // one that never ran, which adds no entry.
    DataCallback keepData() {
        return [this](const Value& value) { data.push_back(json::encode(value)); };
    }

    /// As JSON.
    std::vector<std::string> data;
};

TEST_F(GraphOperationsTest, EachBuildsItsPathWithEveryPieceEscaped) {
    // An ampersand left as it is would end the token early and start another parameter.
    social->token = "T&K";
    const std::string user = "a/b?c";
    // Left raw, the slash would lead to the feed of object 9 instead of naming one object.
    const Value appRequest = Value::record({{"id", "9/feed"}});
    // The friend lists, setScore and both deletions carry the token, while the other reads go
    // without it. Deletions are sent as POST with method=delete, so a score of "1&method=delete"
    // that was not escaped would delete the score instead of setting it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { client().getUserInfo(); }, "me"},
        {[&] { client().getUserInfo({.userId = user}); }, "a%2Fb%3Fc"},
        {[] { client().getUserFriends(); }, "GET me/friends?access_token=T%26K&"},
        {[] { client().getUserFriendsWithApp({.fields = {"x,y"}}); },
         "GET me/friends?fields=installed,name,x%2Cy&access_token=T%26K&"},
        {[] { client().setScore({.score = "1&method=delete"}); },
         "POST me/scores?score=1%26method%3Ddelete&access_token=T%26K&"},
        {[&] { client().getScore({.userId = user}); }, "GET a%2Fb%3Fc/scores"},
        {[] { client().deleteScore(); }, "POST me/scores?method=delete&access_token=T%26K&"},
        {[] { client().getReceivedRequests(); }, "GET me/apprequests"},
        {[] {
             // Given id before data, the fields go out as data,id.
             client().getReceivedRequests({.fields = {"id", "data"}});
         },
         "GET me/apprequests?fields=data,id"},
        {[&] { client().deleteRequest({.request = appRequest}); },
         "POST 9%2Ffeed?method=delete&access_token=T%26K&"},
        {[] {
             // Further parameters have their names escaped as well as their values: the name &
             // becomes %26 and the value = becomes %3D.
             client().getPicture({.requestParams = {.type = "a b", .furtherParams = {{"&", "="}}}});
         },
         "GET me/picture?redirect=false&type=a%20b&%26=%3D&"},
        {[] { client().showMessageDialog(); }, "dialog send"},
        {[] { client().showRequestDialog(); }, "dialog apprequests"},
    };
    for (const auto& [operation, call] : cases) {
        operation();
        // The first operation also has to log in. Settling after each one makes the last recorded
        // call that operation's own.
        settle();
        EXPECT_EQ(social->calls.back(), call);
    }
}

TEST_F(GraphOperationsTest, CallbacksGetTheValueOrNothingAfterAnError) {
    // Paths without an entry here fail, which is what the unknown user and the score below rely
    // on.
    social->answers = {{"me", R"({"name":"Ana"})"},
                       {"me/friends?fields=installed,name&access_token=TOKEN&",
                        R"({"data":[{"name":"Bo"},{"name":"Cy","installed":true}]})"}};
    client().getUserInfo({.callback = keepData()});
    client().getUserInfo({.userId = "unknown", .callback = keepData()});
    client().getScore({.callback = keepData()});
    // The caller's filter for Bo does not take hold here. The operation keeps the friends who have
    // installed set, so Cy alone comes back.
    client().getUserFriendsWithApp({.filters = {{"name", "Bo"}}, .callback = keepData()});
    settle();
    EXPECT_THAT(data, ElementsAre(R"({"name":"Ana"})", "null", "null",
                                  R"([{"installed":true,"name":"Cy"}])"));
}

TEST_F(GraphOperationsTest, NothingIsSignedWithoutThePermissionOrAnId) {
    client().deleteRequest({.request = Value::record(), .callback = keepData()});
    // Checked before settle(): without an id the callback runs inside the call, and nothing is
    // queued or logged in for it.
    EXPECT_THAT(data, ElementsAre("null"));
    EXPECT_THAT(social->calls, IsEmpty());

    social->refusedPermissions = {"publish_actions", "user_friends"};
    client().setScore({.score = 5, .callback = keepResult()});
    client().deleteRequest({.request = Value::record({{"id", 1}}), .callback = keepData()});
    client().getUserFriends({.callback = keepData()});
    settle();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isError);
    // The first null is from the request without an id. With the permissions refused, the deletion
    // gives null again, while the friend list passes on a record that holds the error flag.
    EXPECT_THAT(data, ElementsAre("null", "null", R"({"isError":true})"));
    EXPECT_THAT(social->calls, ::testing::Each(::testing::Not(::testing::HasSubstr("token"))));
}

TEST_F(GraphOperationsTest, APostCountsOnlyWhenTheDialogSaysSo) {
    client().postToWall(
        {.requestParams = feedParams({.name = "Tovalo"}), .callback = keepResult()});
    EXPECT_FALSE(activityIndicator().isVisible()) << "not for the first login";
    settle();
    EXPECT_EQ(social->lastParams["name"], "Tovalo");

    // A success link with nothing after it and no outcome at all both count as cancelled. Only the
    // first post, made with the fixture's own outcome, succeeds.
    for (const auto& outcome : {std::optional<std::string>("dialog://success"), {}}) {
        social->dialogOutcome = outcome;
        client().postToWall({.callback = keepResult()});
        // The user is logged in by now, so the indicator shows as soon as the post is made and
        // stays until it is answered.
        EXPECT_TRUE(activityIndicator().isVisible());
        settle();
        EXPECT_FALSE(activityIndicator().isVisible());
        EXPECT_TRUE(results.back().isError);
        EXPECT_EQ(results.back().response, "User cancelled");
    }
    EXPECT_FALSE(results.front().isError);
    // Three posts were tried, but the two cancelled ones leave no social record.
    EXPECT_THAT(analytics->callsLike("social"), ElementsAre("social|Facebook|KW-Post to Wall"));
}

class PicturesTest : public GraphOperationsTest {
protected:
    /// The network's link for the user's picture of 50 x 50 units, which is 100 pixels here.
    void offer(const std::string& user, const std::string& url) {
        social->answers[user + "/picture?redirect=false&width=100&height=100&"] =
            json::encode(Value::record({{"data", Value::record({{"url", url}})}}));
    }

    // Gives "none" when the callback got no file and "gone" when it got one that cannot be read,
    // so the two failures stay apart.
    static std::string bytesOf(const std::optional<DownloadFile>& file) {
        return file ? files().read(file->filename, file->baseDirectory).bytes.value_or("gone")
                    : "none";
    }

    // The callback writes to a local variable, so it has to run before the return. settle() gets
    // the link from the network and awaitNetwork() waits for the download that follows.
    std::optional<DownloadFile> fetch(bool invalidateCache = false) {
        std::optional<DownloadFile> fetched;
        client().getPicture({.requestParams = kSize,
                             .invalidateCache = invalidateCache,
                             .callback = [&](const auto& file) { fetched = file; }});
        settle();
        awaitNetwork(host);
        return fetched;
    }

    const PictureRequest kSize = {.width = 50, .height = 50};
    LoopbackServer server;
};

TEST_F(PicturesTest, APictureIsDownloadedAgainOnlyWhenItIsMissingOrInvalidated) {
    offer("me", server.url("/face.jpg"));
    // The link is known, but the server has nothing at that address yet, so no file is handed
    // over.
    EXPECT_EQ(bytesOf(fetch()), "none");
    server.serve("/face.jpg", "first");
    const auto file = fetch();
    ASSERT_EQ(bytesOf(file), "first");
    EXPECT_EQ(file->baseDirectory, Directory::Temporary);
    // The link is cached under the size in units, 50 x 50, although the request asked for 100
    // pixels.
    EXPECT_TRUE(client().getCacheForId("me")["pictureURL_50x50"].isSet());

    social->takeCalls();
    server.serve("/face.jpg", "second");
    EXPECT_EQ(bytesOf(fetch()), "first");
    // With the file gone but the link still cached, the picture is downloaded again without asking
    // the network, as the empty call list shows.
    files().remove(file->filename, file->baseDirectory);
    EXPECT_EQ(bytesOf(fetch()), "second");
    EXPECT_THAT(social->calls, IsEmpty());

    server.serve("/face.jpg", "third");
    // Invalidating drops the link too, which costs one new call to the network.
    EXPECT_EQ(bytesOf(fetch(/*invalidateCache=*/true)), "third");
    EXPECT_EQ(social->calls.size(), 1u);
}

TEST_F(PicturesTest, AListGivesEachUserTheirOwnPictureThoughTheLinksEndAlike) {
    // The reply repeats the query, so the two links differ in their bytes although both end in the
    // same path. Files named by that path alone would mix up the users.
    server.route("/face.jpg", [](const ReceivedRequest& got) { return Reply{.body = got.query}; });
    offer("1", server.url("/face.jpg?one"));
    offer("me", server.url("/face.jpg?mine"));

    std::optional<std::vector<UserPicture>> pairs;
    const auto keep = [&](const std::vector<UserPicture>& list) { pairs = list; };
    // The second user has no scripted answer and gets no picture. The third has no id and is taken
    // for the logged-in user.
    const std::vector<Value> users = {Value::record({{"id", "1"}}), Value::record({{"id", "2"}}),
                                      Value::record()};
    client().getUserListPictures({.userList = users, .requestParams = kSize, .callback = keep});
    // Settling inside the condition keeps the queue moving while downloads finish, since the list
    // needs several requests.
    ASSERT_TRUE(host.waitUntil([&] { return settle(), pairs.has_value(); }));

    ASSERT_EQ(pairs->size(), 3u);
    const char* expected[] = {"one", "none", "mine"};
    for (std::size_t i = 0; i < users.size(); ++i) {
        EXPECT_EQ(pairs->at(i).user, users[i]);
        EXPECT_EQ(bytesOf(pairs->at(i).picture), expected[i]);
    }

    // An empty list is answered inside the call, so no wait is needed here.
    client().getUserListPictures({.callback = keep});
    EXPECT_THAT(*pairs, IsEmpty());
}

}  // namespace
}  // namespace kw::test
