/*
 * Runs purchases, starting credits, remote tags and the video allowance through whole launches of
 * the game. What a test sets up through plugins, setConfig() or the stored documents has to be in
 * place before the launch that reads it; results are then taken from the shared managers, the
 * host's documents or its printed lines.
 */
#include "game/Configs/VideoOfferManagerConfig.h"
#include "game/Constants.h"
#include "game/KWConfig/ServicesConfigs.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/services/KWTagsManager.h"
#include "platform/services/LocalStore.h"
#include "support/game/GameTest.h"
#include "support/kwlibrary/RecordingAnalytics.h"
#include "support/kwlibrary/ScriptedTags.h"
#include "support/platform/Dialogs.h"

namespace kw::game {
namespace {

using namespace kw::test;

class GameCommerceTest : public GameTest {
protected:
    void launchAndSettle() {
        launch();
        host.advance(0);
    }

    // Needs a launched game. The shop asks for confirmation first, so the purchase goes through
    // once the alert's button is pressed.
    void buy(std::string_view name) {
        KWShop::shared().buy(KWProducts::shared().getProduct(name), true);
        pressAlertButton(host, LocalStore::kConfirmLabel);
        host.advance(0);
    }
};

TEST_F(GameCommerceTest, RestoringBringsBackWhatWasBoughtAndNothingElse) {
    launchAndSettle();
    for (const auto name : {kProductRemoveAds, kProductLevelPack3, kProductSolutionsPack4}) {
        buy(name);
    }
    // With the credits file gone, the amounts below can come only from the relaunch and restore().
    // The level pack and the ad removal return, while kCreditSolutions is back at its starting 3:
    // the solution pack is not granted again.
    host.removeDocument("KWCreditsFile.json");
    launchAndSettle();
    KWShop::shared().restore();
    host.advance(0);

    EXPECT_EQ(host.readDocument("KWCreditsFile.json"),
              R"({"kCreditNoAds":100,"kCreditPack2":0,"kCreditPack3":10,"kCreditPack4":0,)"
              R"("kCreditPack6":0,"kCreditPack8":0,"kCreditSolutions":3})");
}

TEST_F(GameCommerceTest, TwoLaunchesSendOneInstallEvent) {
    // The recorder outlives both launches, so its list covers the two together.
    const auto analytics = addPlugin<RecordingAnalytics>(host);
    launchAndSettle();
    launchAndSettle();
    EXPECT_THAT(analytics->callsLike("event|KW-General"),
                ::testing::ElementsAre("event|KW-General|Install|Google"));
}

TEST_F(GameCommerceTest, TheContainerTunesWhatItHasAndTheShippedFilesGiveTheRest) {
    const auto container = addPlugin<ScriptedTags>(host);
    container->values.set("initialCredits", R"({"kCreditSolutions": 7})");
    // The text "soon" stands where a number is expected, so Pack5 keeps the shipped 60. Pack7 is
    // not in the container at all and keeps its 120.
    container->values.set("packsConfig", R"({"Pack5": {"unlockStars": "soon"}})");
    KWTagsManagerConfig tagsConfig = tagsManagerConfig();
    tagsConfig.googleId = "container";
    setConfig(tagsConfig);
    launchAndSettle();

    EXPECT_EQ(KWCredits::shared().getCredits(kCreditSolutions), 7);
    const Value packs = KWTagsManager::shared().getTable("packsConfig");
    EXPECT_EQ(packs["Pack5"]["unlockStars"], 60);
    EXPECT_EQ(packs["Pack7"]["unlockStars"], 120);
}

TEST_F(GameCommerceTest, WithoutStartingCreditsInTheShippedTagsNoCreditIsFilledOrSaved) {
    KWTagsManagerConfig tagsConfig = tagsManagerConfig();
    // Leaves the packs file as the single source of tags, and that one brings no starting credits.
    tagsConfig.fileList = {"DefaultTagsData/GTMPacksDefaultData.json"};
    setConfig(tagsConfig);
    launchAndSettle();

    EXPECT_EQ(host.timesPrinted("WARNING : KWCredits : init - KWCreditsConfig not found!"), 1);
    EXPECT_EQ(KWCredits::shared().getCredits(kCreditSolutions), 0);
    EXPECT_EQ(host.readDocument("KWCreditsFile.json"), std::nullopt);
}

TEST_F(GameCommerceTest, TheVideoAllowanceArrivesAfterAWholeDay) {
    launch();
    // The first init() starts the waiting time that the loop measures.
    KWTrialsManager(VideoOfferManagerConfig()).init();
    // The shifts add up: 86399 seconds is one short of a day and yields nothing, and 1 more makes
    // 86400 and yields 3. Each round relaunches and builds a new manager, so the start of the wait
    // has to come from storage.
    for (const auto& [seconds, videos] : {std::pair{86399, 0}, {1, 3}}) {
        host.shiftWallClock(seconds);
        relaunch();
        KWTrialsManager allowance(VideoOfferManagerConfig());
        allowance.init();
        allowance.check();
        EXPECT_EQ(allowance.getCurrentTrials(), videos);
    }
}

}  // namespace
}  // namespace kw::game
