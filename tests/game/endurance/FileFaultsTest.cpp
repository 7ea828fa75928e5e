/*
 * Plays the game while its file operations fail, and checks that results, solutions and packs come
 * out whole. The tests with a Fault parameter repeat one action with the fault at its first file
 * operation, then its second and so on, starting from the same files each time, and judge what the
 * next launch finds. The others make reading fail by file name, play on, and check what is kept.
 * Both inject errors through host.fileFault, which answers each step with an errno value, or 0 to
 * let it through.
 */
#include <cerrno>

#include "EnduranceTest.h"
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "game/Screens/FirstPlay.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWProducts.h"
#include "kwlibrary/commerce/KWShop.h"
#include "platform/base/Format.h"
#include "platform/services/LocalStore.h"
#include "support/platform/Dialogs.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Not;

enum class Fault {
    /// One operation fails, and the player leaves the game in the ordinary way.
    Passing,
    /// The disk takes nothing from that operation on, and the game goes on until it is killed.
    DiskFull,
    /// Nothing from that operation on happens at all, but for half of a write.
    PowerCut,
};

std::string nameOf(const ::testing::TestParamInfo<Fault>& info) {
    // Indexed by the enumerator's value, so the names must keep the order of Fault.
    constexpr const char* kNames[] = {"Passing", "DiskFull", "PowerCut"};
    return kNames[static_cast<int>(info.param)];
}

class FileFaults : public EnduranceTest, public ::testing::WithParamInterface<Fault> {
protected:
    /// For every file operation that `action` makes: starts from the present files, runs
    /// `prepare`, runs `action` with the fault at that operation, relaunches and runs `verify`.
    void atEveryOperation(const std::function<void()>& prepare, const std::function<void()>& action,
                          const std::function<void()>& verify) {
        const Documents before = savedFiles();
        int failing = 0;
        // The number of operations is not known beforehand: the loop ends with the pass whose
        // action made fewer than `failing`, and so met no fault. An action of 5 operations takes 6
        // passes, the last one undisturbed.
        do {
            SCOPED_TRACE(concat("The fault is at operation ", ++failing));
            restoreSavedFiles(before);
            launch();
            prepare();

            // Still holds the count of the pass before. Launching and preparing run without the
            // hook, so operation 1 is the first of `action`.
            operations_ = 0;
            host.fileFault = [this, failing](FileStep step, const std::string&) {
                return errorFor(step, ++operations_ - failing);
            };
            action();
            host.fileFault = nullptr;

            // An ordinary exit after a passing error gives the game another chance to save. After
            // the other faults it is killed, so what counts is what reached the disk.
            GetParam() == Fault::Passing ? relaunch() : launch();
            host.advance(0);
            verify();
            EXPECT_THAT(savedFiles(), Not(Contains(Key(HasSubstr("-bad"))))) << "A file was torn";
            ASSERT_THAT(takeErrors(), ElementsAre());
        } while (failing <= operations_ && !HasFailure());
        EXPECT_GT(failing, 1) << "Nothing was saved";
    }

    void show(std::string_view contentModuleFile) {
        stack().popAllContents();
        stack().pushContentAndStart(contentModuleFile);
        settle();
    }

    /// Agrees to the purchase that the store is asking about, and tells whether the store took it.
    bool confirmPurchase() {
        // The answer is read from the alert that follows: any title but the failure's counts as a
        // sale.
        pressAlertButton(host, LocalStore::kConfirmLabel);
        host.advance(0);
        return shownAlert().title != "Transaction failed";
    }

    static int timesBought(std::string_view product) {
        return KWProducts::shared().getProduct(product)->getPurchaseCount();
    }

private:
    static int errorFor(FileStep step, int operationsSinceFault) {
        // With the fault at operation 3, operations 1 and 2 arrive here as -2 and -1 and pass, and
        // 3 arrives as 0.
        if (operationsSinceFault < 0) return 0;
        switch (GetParam()) {
            case Fault::Passing: return operationsSinceFault == 0 ? EIO : 0;
            // Other steps still succeed, so a fault placed at one of them takes effect from the
            // next write on.
            case Fault::DiskFull: return step == FileStep::Write ? ENOSPC : 0;
            case Fault::PowerCut: break;
        }
        return EIO;
    }

    int operations_ = 0;
};

TEST_P(FileFaults, ALevelsEndLeavesTheOldResultsOrTheNew) {
    launchAsReturningPlayer();
    openLevel(1, 1);
    finishLevel();
    const Documents files = savedFiles();
    const Results before = Results::now();
    openLevel(1, 2);
    finishLevel();
    const Results after = Results::now();
    // Both levels were played once without faults to learn the two outcomes; this rewinds the
    // files to one solved level.
    restoreSavedFiles(files);

    atEveryOperation([&] { openLevel(1, 2); }, [&] { finishLevel(); },
                     [&] {
                         const Results now = Results::now();
                         // After a passing error the old results are not accepted, because the
                         // game could still save before it closed. The star total has to agree: 3
                         // stars a level make 6 with level 2 and 3 without.
                         EXPECT_THAT(now,
                                     AnyOf(after, GetParam() == Fault::Passing ? after : before));
                         EXPECT_EQ(PacksManager().calculateStars(), now == after ? 6 : 3);
                     });
}

TEST_P(FileFaults, ConfirmedSolutionsArriveExactlyOnce) {
    launchAsReturningPlayer();
    const double before = solutions();
    bool isConfirmed = false;
    const auto askToBuy = [&] {
        settle();
        press("btShop");
        tap(button("btBuy"));
    };
    atEveryOperation(
        askToBuy, [&] { isConfirmed = confirmPurchase(); },
        [&] {
            // What the player was told decides: a refusal must leave no solutions and no purchase
            // on record, a sale exactly 10 and 1.
            EXPECT_EQ(solutions(), before + (isConfirmed ? 10 : 0));
            EXPECT_EQ(timesBought(kProductSolutionsPack1), isConfirmed ? 1 : 0);
            // Nothing is left half done: the same can be bought again.
            const double balance = solutions();
            settle();
            askToBuy();
            EXPECT_TRUE(confirmPurchase());
            EXPECT_EQ(solutions(), balance + 10);
        });
}

TEST_P(FileFaults, AConfirmedPackIsOpen) {
    launchAsReturningPlayer();
    bool isConfirmed = false;
    atEveryOperation(
        [&] {
            show(packSelectionContentModuleFile);
            tap(button("btIAP"));
        },
        [&] { isConfirmed = confirmPurchase(); },
        [&] {
            EXPECT_EQ(PacksManager().packs()[1].locked, !isConfirmed);
            EXPECT_EQ(timesBought(kProductLevelPack2), isConfirmed ? 1 : 0);
        });
}

TEST_P(FileFaults, ALaunchLosesNothing) {
    launchAsReturningPlayer();
    openLevel(1, 1);
    finishLevel();
    KWCredits::shared().setCredits(kCreditSolutions, 40);
    const Results results = Results::now();
    // The launch is itself the action here, so the faults strike while the game starts up.
    atEveryOperation([] {}, [&] { launch(); },
                     [&] {
                         EXPECT_EQ(Results::now(), results);
                         EXPECT_EQ(solutions(), 40);
                     });
}

INSTANTIATE_TEST_SUITE_P(Every, FileFaults,
                         ::testing::Values(Fault::Passing, Fault::DiskFull, Fault::PowerCut),
                         nameOf);

using UnreadableFiles = EnduranceTest;

TEST_F(UnreadableFiles, WhatIsWonMeanwhileIsSavedAndLaterJoinsWhatWasThere) {
    const auto play = [&](int level, bool isWasteful) {
        openLevel(1, level);
        if (isWasteful) {
            // The level's own goal cannot be beaten, so a poor result is written by hand.
            auto pack = PacksManager().getPack().value();
            pack.setLevelStars(1);
            levelHighScoreManager(1, level).addScoreToCategory(kLessMovesCategory, 99);
        } else {
            finishLevel();
        }
    };
    const auto buy = [&](std::string_view product) {
        KWShop::shared().buy(KWProducts::shared().getProduct(product), /*isIAP=*/true);
        pressAlertButton(host, LocalStore::kConfirmLabel);
        settle();
    };
    launchAsReturningPlayer();
    play(1, false);
    play(2, true);
    play(3, false);
    buy(kProductSolutionsPack1);
    buy(kProductLevelPack2);
    const Documents old = savedFiles();

    host.fileFault = [](FileStep step, const std::string& path) {
        // The name must end this way, so a copy with "-meanwhile" after it stays readable and can
        // carry progress to the next launch.
        const bool isHit = path.ends_with(kSettingsFile) || path.ends_with(kCreditsFile);
        return isHit && step == FileStep::Read ? EIO : 0;
    };
    launchAndSettle();
    // Level 1 now goes worse than before and level 2 better, level 4 is new and level 3 is left
    // alone, so the two records differ in each direction.
    play(1, true);
    play(2, false);
    play(4, false);
    buy(kProductSolutionsPack2);
    buy(kProductLevelPack3);
    const Results meanwhile = Results::now();
    launchAndSettle();
    EXPECT_EQ(Results::now(), meanwhile);
    // The 10 bought earlier are out of sight while their file cannot be read: the starting 3 and
    // the new 25 make 28.
    EXPECT_EQ(solutions(), 3 + 25);
    EXPECT_EQ(host.readDocument(kSettingsFile), old.at(kSettingsFile));
    EXPECT_EQ(host.readDocument(kCreditsFile), old.at(kCreditsFile));

    host.fileFault = nullptr;
    // The second launch shows that the records are joined just once: the balance stays at 38 and
    // does not gain the 25 again. The starting 3 is not doubled either, though both records began
    // with it.
    for (int launches = 0; launches < 2; ++launches) {
        launchAndSettle();
        EXPECT_EQ(PacksManager().calculateStars(), 4 * 3);
        EXPECT_THAT(Results::now().fewestMoves, Not(Contains(testing::Pair(testing::_, 99))));
        EXPECT_EQ(solutions(), 3 + 10 + 25);
        EXPECT_FALSE(PacksManager().packs()[1].locked || PacksManager().packs()[2].locked);
        EXPECT_FALSE(isFirstPlay());
        EXPECT_THAT(savedFiles(), Not(Contains(Key(HasSubstr("-meanwhile")))));
    }
}

TEST_F(UnreadableFiles, WhenNoCopyOfTheSettingsCanBeReadThePlayerIsToldOnce) {
    launchAsReturningPlayer();
    openLevel(1, 1);
    finishLevel();
    // A second copy of the settings, which the wider match on names below makes unreadable too.
    host.writeDocument(concat(kSettingsFile, "-meanwhile"),
                       host.readDocument(kSettingsFile).value());
    const Documents old = savedFiles();

    host.fileFault = [](FileStep step, const std::string& path) {
        return step == FileStep::Read && path.find(kSettingsFile) != std::string::npos ? EIO : 0;
    };
    launchAndSettle();
    EXPECT_EQ(shownAlert(),
              (ShownAlert{"Oops!",
                          "Your progress cannot be kept on this computer until its documents "
                          "folder can be read.",
                          {"OK"}}));
    pressAlertButton(host, "OK");
    openLevel(1, 2);
    finishLevel();
    // Winning another level must neither repeat the alert nor overwrite the settings that could
    // not be read.
    EXPECT_FALSE(isAlertShown());
    EXPECT_EQ(savedFiles().at(kSettingsFile), old.at(kSettingsFile));
}

}  // namespace
}  // namespace kw::test
