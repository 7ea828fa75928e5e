/*
 * Checks sharing by tweet and the reporting of an install. Off iOS a tweet opens a web address
 * built from the message, while on iOS a popup plugin shows it and its listener decides the
 * outcome. The install tests use a plugin that records the identifiers it receives, and they
 * relaunch after changing plugins or configuration.
 */
#include "kwlibrary/KWNatives/KWNFacebook.h"
#include "kwlibrary/social/KWFBInstall.h"
#include "kwlibrary/social/KWTwitter.h"
#include "support/kwlibrary/SocialTest.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class KWTwitterTest : public SocialTest {
protected:
    bool tweet(Tweet message) {
        return KWTwitter::tweet({std::move(message), [this](const TweetOutcome& outcome) {
                                     // An outcome is marked untraced when nobody can tell whether
                                     // the tweet was really sent, as with a page opened in the
                                     // browser.
                                     outcomes.push_back(
                                         concat(outcome.isError ? "failed" : "fine",
                                                outcome.traceable ? "" : ", untraced"));
                                 }});
    }

    std::vector<std::string> outcomes;
};

TEST_F(KWTwitterTest, OffIosTheWebIntentOpensWithWhatIsGiven) {
    EXPECT_FALSE(tweet({})) << "no address is set";
    setConfig(KWTweetIntentConfig{"https://blog.test/intent/tweet"});
    EXPECT_TRUE(tweet({}));
    // Tags are joined with a comma before escaping, so a and b come out as a%2Cb.
    tweet({.hashtags = {"a", "b"}});
    tweet({.message = "3 & more", .url = "https://x.test/?a", .hashtags = {"c"}});
    EXPECT_THAT(host.openedUrls, ElementsAre("https://blog.test/intent/tweet",
                                             "https://blog.test/intent/tweet?hashtags=a%2Cb",
                                             "https://blog.test/intent/tweet?text=3%20%26%20more"
                                             "&url=https%3A%2F%2Fx.test%2F%3Fa&hashtags=c"));
    // Four outcomes for three opened pages: the tweet that returned false for want of an address
    // calls back as well.
    EXPECT_EQ(outcomes, std::vector<std::string>(4, "fine, untraced"));
}

TEST_F(KWTwitterTest, OnIosThePopupDecidesTheOutcome) {
    host.profile = iPhone();
    relaunch();
    EXPECT_FALSE(tweet({})) << "there is no popup";
    settle();

    const auto popup = addPlugin<ScriptedSharePopup>(host);
    for (const auto action : {ShareAction::Sent, ShareAction::Cancelled}) {
        EXPECT_TRUE(tweet({.message = "Hello"}));
        // Stands in for the user's choice: the outcome is reported when the popup's listener is
        // called, not when tweet() returns.
        popup->shown.back().listener(action);
    }
    EXPECT_EQ(popup->shown.back().service, "twitter");
    EXPECT_EQ(popup->shown.back().message, "Hello");
    EXPECT_THAT(outcomes, ElementsAre("failed", "fine", "failed"));
    // All three attempts are counted, including the cancelled one and the one made without a
    // popup.
    EXPECT_EQ(analytics->callsLike("social|Twitter|KW-Post Tweet").size(), 3u);
}

struct InstallRecorder : KWNFacebook {
    void registerInstall(const std::optional<std::string>& appId) override { ids.push_back(appId); }

    std::vector<std::optional<std::string>> ids;
};

using KWFBInstallTest = LibraryTest;

TEST_F(KWFBInstallTest, ReportsWhateverIdentifierThereIsToAPlugInIfThereIsOne) {
    KWFBInstall::shared().registerInstall();
    KWFBInstall::shared().registerInstall();
    // Two reports in one launch, but the missing plugin is mentioned once.
    EXPECT_EQ(host.timesPrinted("Velto Enterprise: KWNFacebook missing."), 1);

    const auto plugin = addPlugin<InstallRecorder>(host);
    relaunch();
    KWFBInstall::shared().registerInstall();
    setConfig(KWFBConfig{.appId = "1234"});
    relaunch();
    KWFBInstall::shared().registerInstall();
    // An install is reported even without an identifier, as an empty optional. The configured one
    // reaches the plugin after the next launch.
    EXPECT_THAT(plugin->ids, ElementsAre(std::nullopt, "1234"));
}

}  // namespace
}  // namespace kw::test
