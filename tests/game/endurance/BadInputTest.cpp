/*
 * Damages one saved file, resource or remote document at a time and plays on, expecting no
 * exception, no reported error and a level that can still be won and saved. SetUp() plays once and
 * keeps a snapshot of the saved files, and forEachDamage() goes back to it before each damaged
 * copy. The three suites share this fixture and differ in where they put the damage and in what
 * the player must keep.
 */
#include <algorithm>
#include <iostream>

#include "Damage.h"
#include "EnduranceTest.h"
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Format.h"
#include "platform/base/Json.h"
#include "platform/services/LocalStore.h"
#include "support/platform/Dialogs.h"
#include "support/platform/Resources.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::Values;

// These come on top of the six fixed copies from damagedCopies(), so a parameter is checked with
// up to 16 texts.
constexpr int kMutations = 10;
/// Characters of a damaged text that a failure shows.
constexpr std::size_t kShownLength = 3000;

/// The parameter names the file or the document that is damaged.
class BadInput : public EnduranceTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Runs before SetUp(), so the configuration already points at the test server when play
    // begins.
    BadInput() { addPublisher(); }

    /// Plays as someone does who leaves something in every saved file.
    void SetUp() override {
        // Setting the environment variable of this name to the printed number makes a later run
        // draw the same damage.
        std::cout << "TOVALO_SEED=" << seedOffset() << std::endl;
        launchAsReturningPlayer();
        awaitNetwork(host);
        dismissAlerts();
        buy(kProductLevelPack2);
        buy(kProductSolutionsPack1);
        openLevel(1, 1);
        finishLevel();
        if (adNetwork->placement) adNetwork->reportLoad(true);
        visitVideoOffer();
        relaunch();
        // Taken last, so that the purchases, the result and the visit to the offer are all in the
        // snapshot.
        soundFiles = savedFiles();
    }

    /// Runs `check` on each damaged copy of `text`, with the player's files as they were.
    void forEachDamage(const std::string& text,
                       const std::function<void(const std::string&)>& check) {
        // Made anew for each text, so the damage depends on the seed and the text and not on which
        // tests ran before.
        Random random(seedOffset());
        for (const std::string& damaged : damagedCopies(text, kMutations, random)) {
            // The very deep copy is 200,000 characters long, hence the cut.
            SCOPED_TRACE(concat(GetParam(), " holds: ", damaged.substr(0, kShownLength)));
            // Without this, progress or damage from the previous copy would leak into the next
            // one.
            restoreSavedFiles(soundFiles);
            EXPECT_NO_THROW(check(damaged));
            EXPECT_THAT(takeErrors(), IsEmpty());
            // Stops at the first copy that fails; the trace above shows which one it was.
            if (HasFailure()) return;
        }
    }

    void reachHome() {
        launchAndSettle();
        dismissAlerts();
        settle();
        // Alerts may come up while the game settles, and one left open could hide what the layout
        // is meant to show.
        dismissAlerts();
        // A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end their own check too.
        ASSERT_EQ(layout(), "Home");
    }

    /// Finishes the level that is open, and finds it saved by the next launch.
    void winAndRelaunch() {
        finishLevel();
        ASSERT_THAT(layout(), StartsWith("Game GameOver"));
        // Read before the relaunch and compared after it, which shows that the win was saved and
        // not just held in memory.
        const Results results = Results::now();
        EXPECT_THAT(results.stars, testing::Not(IsEmpty()));
        relaunch();
        EXPECT_EQ(Results::now(), results);
    }

    void buy(std::string_view product) {
        KWShop::shared().buy(KWProducts::shared().getProduct(product), /*isIAP=*/true);
        host.advance(0);
        dismissAlerts();
    }

    void visitVideoOffer() {
        stack().pushContentAndStart(videoAdContentModuleFile);
        settle();
        pressBackKey();
    }

    Documents soundFiles;
};

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) {
    // GoogleTest takes only letters, digits and underscores in these names.
    // "Packs/Pack01/Level_01.json" becomes "Level_01" and "/ads" becomes "ads". Without a slash,
    // npos + 1 wraps to 0 and the name is taken from its start.
    std::string name = info.param.substr(info.param.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

std::vector<std::string> savedFileNames() {
    return {kSettingsFile,
            kCreditsFile,
            "KWProductsFile.json",
            std::string(LocalStore::kLedgerFile),
            "KWPromo.json",
            "KWInteractionsUsageDataFileName.json",
            "KWInterstitialInfo.json"};
}

using BadSavedFile = BadInput;

TEST_P(BadSavedFile, IsSetAsideAndTheGameGoesOn) {
    const std::string& name = GetParam();
    std::vector<std::string> names;
    for (const auto& [saved, text] : soundFiles) {
        names.push_back(saved);
    }
    // The same list supplies the parameters, so a file that the game newly saves fails here until
    // it is added and gets damaged as well.
    ASSERT_THAT(names, testing::UnorderedElementsAreArray(savedFileNames()));

    forEachDamage(soundFiles.at(name), [&](const std::string& damaged) {
        host.writeDocument(name, damaged);
        host.shiftWallClock(86'400);
        ASSERT_NO_FATAL_FAILURE(reachHome());

        // Read after the damage, which may itself have changed the balance; only the 25 that the
        // purchase adds are checked.
        const double balance = solutions();
        buy(kProductSolutionsPack2);
        EXPECT_EQ(solutions(), balance + 25);
        visitVideoOffer();
        ASSERT_TRUE(goToLevel(2)) << layout();
        winAndRelaunch();

        // Text that cannot be decoded is treated as an empty Value here. A damaged copy that is
        // still a record need not be set aside, so nothing is asked of it.
        if (!KWTableToFile::isRecord(json::decode(damaged).value_or(Value()))) {
            EXPECT_EQ(host.readDocument(name + "-bad"), damaged);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Every, BadSavedFile, testing::ValuesIn(savedFileNames()), nameOf);

using BadResource = BadInput;

TEST_P(BadResource, CostsNoProgressAndLeavesTheRestPlayable) {
    const std::string& name = GetParam();
    const Results results = Results::now();
    const double balance = solutions();
    forEachDamage(files().read(name, Directory::Resource).bytes.value(),
                  [&](const std::string& damaged) {
                      replaceResource(host, name, damaged);
                      ASSERT_NO_FATAL_FAILURE(reachHome());
                      // The level may be refused, or be playable and no longer solvable.
                      if (goToLevel(1)) {
                          tap(playScreen().hud().solutionCounter());
                          dragSolution();
                          settle();
                      }
                      ASSERT_TRUE(goHome()) << layout();
                      // Tapping the solution counter above may spend one solution, but no more may
                      // be gone.
                      EXPECT_GE(solutions(), balance - 1);
                      // Entries are compared as pairs of level and stars: each earlier one must
                      // still be there with the same count, and new ones may join them.
                      EXPECT_THAT(Results::now().stars, testing::IsSupersetOf(results.stars));

                      openLevel(2, 1);
                      winAndRelaunch();
                  });
}

INSTANTIATE_TEST_SUITE_P(Every, BadResource,
                         Values("Packs/Pack01.json", "Packs/Pack01/Level_01.json",
                                "DefaultTagsData/GTMCreditsDefaultData.json",
                                "DefaultTagsData/GTMPacksDefaultData.json", "KWBuildSettings.json"),
                         nameOf);

using BadRemoteDocument = BadInput;

TEST_P(BadRemoteDocument, DoesNotGetInTheWay) {
    forEachDamage(remoteDocuments().at(GetParam()), [&](const std::string& damaged) {
        // Replaces the body that addPublisher() put under this path, while the other paths go on
        // serving theirs.
        server->serve(GetParam(), damaged);
        launchAndSettle();
        // Whatever is offered is accepted.
        if (shownAlert().buttons.size() == 2) host.tap(alerts().buttonBounds(2).center());
        dismissAlerts();
        settle();
        if (adNetwork->placement) adNetwork->reportLoad(true);
        if (adNetwork->closed) adNetwork->closed();

        tap(button("btMoreGames"));
        awaitNetwork(host);
        dismissAlerts();
        if (shownWebView()) host.tap(AdViews::closeButtonPosition());
        visitVideoOffer();
        ASSERT_TRUE(goToLevel(2)) << layout();
        winAndRelaunch();
    });
}

INSTANTIATE_TEST_SUITE_P(Every, BadRemoteDocument,
                         Values("/ads", "/products", "/promotions", "/analytics", "/more"), nameOf);

}  // namespace
}  // namespace kw::test
