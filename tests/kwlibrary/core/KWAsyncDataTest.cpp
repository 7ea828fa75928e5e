/*
 * Follows data changes from a write to the notification they cause. A listener on the "service"
 * phase records each post as key and value type, so order and number of posts can be compared in
 * one list. Saving, restoring and clearing run through the same list, which shows when a change is
 * announced and when it stays silent.
 */
#include "kwlibrary/core/KWAsyncData.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw {
namespace {

using ::testing::ElementsAre;

class KWAsyncDataTest : public test::LibraryTest {
protected:
    KWAsyncDataTest() {
        KWNotification::shared().registerListener("service", [this](const Notification& note) {
            posts.push_back(concat(note.values[1].toString(), "=", note.payload().typeName()));
        });
    }

    std::vector<std::string> posts;
};

TEST_F(KWAsyncDataTest, PostsChangesOnTheirPhasePath) {
    KWAsyncData data({.dataNotifications = {{"user", {"me"}}}, .notificationsPrefix = {"service"}});
    int leafCalls = 0;
    const NotificationCenter::Definition leaves = {{"me", [&leafCalls] { ++leafCalls; }}};
    KWNotification::shared().registerListeners({{"service", leaves}});

    const Value user = Value::record();
    // Writing the same number again is no change and posts once, while a table is posted on each
    // write, even when it is the same record.
    for (int twice = 0; twice < 2; ++twice) {
        data.writeLocalData("count", 5);
        data.writeLocalData("user", user);
    }
    data.clearLocalData();
    EXPECT_THAT(posts,
                ElementsAre("count=number", "user=table", "user=table", "count=nil", "user=nil"));
    // Only "user" leads on to the "me" leaf: two writes and one clearing make 3 calls, and "count"
    // adds none.
    EXPECT_EQ(leafCalls, 3);
}

TEST_F(KWAsyncDataTest, RestoresWhatWasSavedAndPostsOnlyStaticFields) {
    KWAsyncData data({.dataNotifications = {{"known", {}}},
                      .notificationsPrefix = {"service"},
                      .shouldNotifyNils = false,
                      .staticFields = true});
    // This key is not among the declared notifications, so with static fields it is stored without
    // a post.
    data.writeLocalData("other", 1);
    data.writeLocalDataAndSave("known", "saved");
    // Changes memory only; the file keeps "saved" until the next save.
    data.writeLocalData("known", true);
    EXPECT_EQ(KWAsyncData::peekDataFile("known"), Value("saved"));

    // Puts the saved string back over true and posts it, but keeps "other", which was never saved.
    data.restoreLocalData();
    EXPECT_EQ(data.getLocalData()["other"], Value(1));
    EXPECT_THAT(posts, ElementsAre("known=string", "known=boolean", "known=string"));
}

}  // namespace
}  // namespace kw
