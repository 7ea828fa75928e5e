/*
 * Plays the game with random touches, keys, interruptions and kills, and checks that it neither
 * breaks nor gathers leftovers. A run is made of rounds: a burst of actions with basic checks
 * after each, then a rest with stricter ones, and at times a trip home or a kill. The player's
 * choices and the game's own generator are both seeded from the test's number, so that a run can
 * be repeated. What was won is carried across rounds and kills and must not shrink. A separate
 * test solves four packs in order and compares counts of live objects after each.
 */
#include <algorithm>
#include <deque>
#include <iostream>
#include <set>

#include "EnduranceTest.h"
#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "kwlibrary/KWAds/AdViews.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/core/KWTouchLocker.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/services/LocalStore.h"
#include "platform/time/EventLoop.h"
#include "support/platform/Dialogs.h"

namespace kw::test {
namespace {

using namespace game;
using ::testing::AnyOfArray;
using ::testing::IsEmpty;

constexpr double kMinute = 60'000;
constexpr int kRounds = 150;
constexpr int kMostActionsInRound = 120;
constexpr int kMostFingers = 3;
constexpr int kMovesToFinish = 60;
constexpr std::size_t kTraceLength = 40;

/// Every way in which contents may lie on each other once nothing moves. The two offers let
/// touches through to the play screen, which may open more of them, or end its level, beneath.
::testing::Matcher<const std::string&> isLayoutAtRest() {
    const std::vector<std::string> menus = {
        "Home",          "Home Settings",          "Home Shop",      "Tutorial",
        "PackSelection", "PackSelection Tutorial", "LevelSelection", "LevelSelection Tutorial"};
    // The pattern has to fit the whole layout. "Game Offer VideoAd Shop Pause Tutorial" and "Game
    // Offer GameOver Feedback" are at rest, but "Game Shop GameOver" is not: a level may end
    // beneath the offers, not beneath the shop.
    return ::testing::AnyOf(
        AnyOfArray(menus),
        ::testing::MatchesRegex("Game(( Offer| VideoAd)*( Shop)?( Pause( Tutorial)?)?|"
                                "( Offer| VideoAd)* GameOver( Feedback)?)"));
}

/// All that could pile up in a long run.
std::map<std::string, int> census() {
    return {{"nodes", stage().liveNodeCount()},
            {"timers", eventLoop().alarmCount()},
            {"frame listeners", eventLoop().enterFrame.listenerCount()},
            {"system listeners", device().systemEvent.listenerCount()},
            {"key listeners", input().key.listenerCount()},
            {"touch listeners", stage().touch.listenerCount()},
            {"notification listeners", KWNotification::shared().listenerCount()},
            {"back-key handlers", KWBackKeyListeners::shared().handlerCount()}};
}

/// Buttons in view or about to be, whether or not something covers them.
void collectButtons(const Node& node, std::vector<const Button*>& buttons) {
    const auto* group = dynamic_cast<const Group*>(&node);
    // A hidden group hides its whole branch. A button ends the search as well, and counts only if
    // its middle is on the screen.
    if (!group || !node.isVisible) return;
    if (const auto* button = dynamic_cast<const Button*>(group)) {
        const Bounds screen = {screenLeft(), screenTop(), screenRight(), screenBottom()};
        if (screen.contains(button->contentBounds().center())) buttons.push_back(button);
        return;
    }
    for (const auto& child : group->children()) {
        collectButtons(*child, buttons);
    }
}

/// A restless player with three fingers, on a machine that interrupts. Each round is a burst of
/// actions at any pace, and then a rest in which the game has to come right.
class RandomPlay : public EnduranceTest, public ::testing::WithParamInterface<int> {
protected:
    RandomPlay() : seed_(GetParam() + seedOffset()), random_(seed_) {
        // Said first, because a crash would leave no time to.
        std::cout << "Seed " << seed_ << ", TOVALO_SEED=" << seedOffset() << std::endl;
        // Before any offset, seeds 1 to 6 pair each of the three profiles once with a publisher
        // and once without. Seed 4 gets the Android phone with one, since 4 % 3 is 1 and 4 is
        // even.
        const DeviceProfile profiles[] = {{}, androidPhone(), iPad()};
        host.profile = profiles[seed_ % std::size(profiles)];
        if (seed_ % 2 == 0) addPublisher();
    }

    void TearDown() override {
        std::cout << host.steadyMilliseconds() / kMinute << " minutes, " << won_.stars.size()
                  << " levels, seen: " << testing::PrintToString(seen_) << '\n';
        if (!HasFailure()) return;
        std::cout << "Seed " << seed_ << " failed after:\n";
        for (const std::string& line : trace_) {
            std::cout << "  " << line << '\n';
        }
    }

    void startRun() {
        // Fingers, the home screen's baseline and a reward still owed belong to the game before
        // this launch. won_ is left alone, because what was won has to survive.
        fingers_.clear();
        homeCensus_.clear();
        if (adNetwork) adNetwork->reward = nullptr;
        launch();
        // Lets a seed repeat the game's own random choices as well as the player's.
        rng().seed(seed_);
        awaitNetwork(host);
    }

    void playRound() {
        if (chance(0.5)) steer();
        for (int left = random_.between(1, kMostActionsInRound); left > 0; --left) {
            act();
            checkAlways();
            if (HasFailure()) return;
        }
        comeToRest();
        checkAtRest();
        // A failed ASSERT in checkAtRest leaves that method alone, so the failure has to be looked
        // for here.
        if (HasFailure()) return;
        if (chance(0.2)) checkTheWayHome();
        if (chance(0.05)) killAndRelaunch();
    }

private:
    struct Finger {
        TouchId id;
        Vec2 position;
    };
    struct Action {
        int weight;
        void (RandomPlay::*perform)();
    };

    bool chance(double probability) { return random_.unit() < probability; }

    template <class T>
    T pick(const std::vector<T>& items) {
        return items[random_.between(0, static_cast<int>(items.size()) - 1)];
    }

    void note(std::string_view action) {
        // Called ahead of the action, so the layout noted is the one that the action met.
        trace_.push_back(format("%.0f [%s] %s", host.steadyMilliseconds(), layout(), action));
        if (trace_.size() > kTraceLength) trace_.pop_front();
    }

    // Acting

    /// Left to chance, the player would seldom end a level or run out of solutions.
    void steer() {
        note("steer");
        // Any play screen will do unless a tutorial covers it. From elsewhere the way leads
        // through the home screen to one of levels 1 to 8, and if a step fails, the round starts
        // from wherever that left the game.
        if (!layout().starts_with("Game") || layout().ends_with("Tutorial")) {
            settle();
            if (!goHome() || !goToLevel(random_.between(1, 8))) return;
        }
        if (layout() != "Game") return;
        if (chance(0.4)) {
            KWCredits::shared().setCredits(kCreditSolutions, 0);
            tap(playScreen().hud().solutionCounter());
            return;
        }
        // With a finger already down, the level may end while something is still held.
        putFingerDown();
        playGoodMoves(kMovesToFinish);
    }

    void act() {
        // The weights add up to 100, the highest roll. Each weight is taken off the roll until it
        // is no longer above 0: a roll of 25 leaves 5 after tapSomething and -7 after
        // putFingerDown, which is performed. Raising one weight means lowering another, or the
        // last entries lose their share.
        static constexpr Action kActions[] = {
            {20, &RandomPlay::tapSomething}, {12, &RandomPlay::putFingerDown},
            {4, &RandomPlay::moveFinger},    {12, &RandomPlay::liftFinger},
            {2, &RandomPlay::cancelFinger},  {3, &RandomPlay::swipe},
            {5, &RandomPlay::pressBack},     {2, &RandomPlay::leaveAndReturn},
            {10, &RandomPlay::playWell},     {2, &RandomPlay::answerAsAdNetwork},
            {28, &RandomPlay::wait}};
        int roll = random_.between(1, 100);
        for (const Action& action : kActions) {
            if ((roll -= action.weight) > 0) continue;
            (this->*action.perform)();
            break;
        }
        awaitNetwork(host);
    }

    Vec2 anywhere() {
        return {screenLeft() + random_.unit() * screenWidth(),
                screenTop() + random_.unit() * screenHeight()};
    }

    /// Mostly something that answers to a touch. Notes the action with what it chose.
    Vec2 aim(std::string_view action) {
        const auto at = [&](std::string_view name, Vec2 position) {
            note(format("%s %s (%.0f, %.0f)", action, name, position.x, position.y));
            return position;
        };
        if (isAlertShown() && chance(0.8)) {
            const auto labels = shownAlert().buttons;
            // Buttons count from 1. An alert without any still gives index 1 rather than an empty
            // range.
            const int index = random_.between(1, std::max<int>(1, labels.size()));
            return at(concat(shownAlert().title, index), alerts().buttonBounds(index).center());
        }
        if (shownWebView() && chance(0.5)) return at("close", AdViews::closeButtonPosition());
        if (content<ContentGame>() && chance(0.25)) {
            return at("pole", pole(random_.between(1, board().columnCount())));
        }
        std::vector<const Button*> buttons;
        // In about three cases of ten the whole stack is searched, which also offers buttons that
        // something covers. An empty stack has no top to search.
        collectButtons(stack().isEmpty() || chance(0.3) ? static_cast<Node&>(stack()) : top(),
                       buttons);
        if (buttons.empty() || chance(0.15)) return at("anywhere", anywhere());
        const Button* button = pick(buttons);
        return at(concat(button->id(), "/", button->getLabel()), button->contentBounds().center());
    }

    void tapSomething() {
        const Vec2 position = aim("tap");
        host.tap(position);
        if (chance(0.1)) {
            note("tap again");
            host.tap(position);
        }
    }

    void putFingerDown() {
        if (std::ssize(fingers_) >= kMostFingers) return;
        const Vec2 position = aim("hold");
        fingers_.push_back({host.touchDown(position), position});
    }

    void moveFinger() {
        if (fingers_.empty()) return;
        // Shuffling makes the last finger a random one. Its new position is stored so that it is
        // later lifted where it was left.
        random_.shuffle(fingers_);
        fingers_.back().position = aim("move to");
        host.touchMove(fingers_.back().position, fingers_.back().id);
    }

    void endFinger(bool isCancelled) {
        if (fingers_.empty()) return;
        random_.shuffle(fingers_);
        const auto [id, position] = fingers_.back();
        fingers_.pop_back();
        note(format("%s (%.0f, %.0f)", isCancelled ? "cancel" : "lift", position.x, position.y));
        isCancelled ? host.touchCancel(position, id) : host.touchUp(position, id);
    }
    void liftFinger() { endFinger(false); }
    void cancelFinger() { endFinger(true); }

    void swipe() {
        const Vec2 from = aim("swipe from");
        host.drag(from, anywhere(), random_.between(20, 200));
    }

    void pressBack() {
        note("back key");
        host.pressKey("back");
    }

    void leaveAndReturn() {
        note("suspend and resume");
        host.send(SystemEventType::ApplicationSuspend);
        // The held touches are forgotten without a lift or a cancel from this player, who cannot
        // end them after the return.
        fingers_.clear();
        host.advance(random_.between(0, 5000));
        // Whole days in seconds, from one back to two ahead, so the date may also go backwards
        // while the game is away.
        if (chance(0.3)) host.shiftWallClock(random_.between(-1, 2) * 86'400);
        host.send(SystemEventType::ApplicationResume);
    }

    void playWell() {
        if (layout() == "Game") playGoodMoves(chance(0.2) ? kMovesToFinish : random_.between(1, 4));
    }

    void playGoodMoves(int steps) {
        note(concat("up to ", steps, " good moves"));
        // Asked again before each move, since a move can end the level or bring up something over
        // the board. The state is asked too, because a level that is over can still have the plain
        // "Game" layout.
        for (int step = 0; step < steps && layout() == "Game" && !isAlertShown(); ++step) {
            if (playScreen().state() == GameState::kGameStateOver) break;
            playTowardsSolution();
        }
    }

    void answerAsAdNetwork() {
        if (!adNetwork) return;
        note("the advertising network answers");
        if (adNetwork->placement || adNetwork->loaded) adNetwork->reportLoad(chance(0.8));
        // Copied before the call, so that the function stays alive even if the stored one is
        // replaced while it runs.
        if (const auto reward = adNetwork->reward) reward(chance(0.8));
        if (const auto closed = adNetwork->closed) closed();
    }

    /// Mostly less than a fade takes, so that the next action falls inside one.
    void wait() { host.advance(random_.between(1, pick<int>({20, 200, 500, 1200}))); }

    void comeToRest() {
        while (!fingers_.empty()) {
            liftFinger();
        }
        note("rest");
        // Settling can bring up another alert, hence the repetition.
        do {
            dismissAlerts();
            settle();
        } while (isAlertShown());
        if (shownWebView()) host.tap(AdViews::closeButtonPosition());
        if (adNetwork && adNetwork->closed) adNetwork->closed();
        // A restore shows its spinner for ten seconds.
        if (activityIndicator().isVisible()) host.advance(10'000);
        settle();
        if (layout() == "Game" && chance(0.5)) host.advance(random_.between(1, 10) * kMinute);
    }

    void killAndRelaunch() {
        note("kill");
        // The game gets no notice before startRun launches anew, so by the end of a round's rest
        // the results and the balance must already be saved.
        const Results results = Results::now();
        const double balance = solutions();
        startRun();
        EXPECT_EQ(Results::now(), results);
        EXPECT_EQ(solutions(), balance);
    }

    // Checking

    void checkAlways() {
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_GE(solutions(), 0);
        EXPECT_FALSE(stack().isEmpty());
        if (content<ContentGame>()) checkDiscs();
    }

    void checkDiscs() {
        // Discs may move but not appear or vanish: those on the poles and those in lifted runs
        // must together be the ones dealt. If 12 were dealt and a finger holds 2, the poles show
        // 10. Multisets keep equal codes apart in the count.
        std::multiset<int> shown;
        std::multiset<int> dealt;
        const auto count = [](std::multiset<int>& codes, const std::vector<Disc>& discs) {
            for (const Disc disc : discs) {
                codes.insert(encodeDisc(disc));
            }
        };
        for (int index = 1; index <= board().columnCount(); ++index) {
            const Column& column = board().column(index);
            count(dealt, playScreen().level().deal.configuration.at(index - 1));
            count(shown, column.pile());
            for (const CardGroup* layer : column.layers().all()) {
                EXPECT_EQ(layer->pile(), column.pile()) << "The pictures of pole " << index;
            }
        }
        for (const auto& child : playScreen().children()) {
            if (const auto* run = dynamic_cast<LiftedRun*>(child.get())) count(shown, run->discs());
        }
        EXPECT_EQ(shown, dealt);
    }

    void checkAtRest() {
        note("at rest");
        // Entered before the assertion, so that TearDown lists an unexpected layout too.
        seen_.insert(layout());
        checkAlways();
        ASSERT_THAT(layout(), isLayoutAtRest());
        EXPECT_FALSE(KWTouchLocker::touchLock(stack())) << "The screen is locked";
        EXPECT_FALSE(activityIndicator().isVisible());
        EXPECT_TRUE(top().isVisible && top().alpha == 1) << "The screen is black";
        EXPECT_TRUE(top().isActive());
        EXPECT_EQ(top().gameObject_state(), GameObjectState::kStateAlive);
        checkNothingIsLost();
        if (layout() == "Game") checkBoardAtRest();
    }

    void checkBoardAtRest() {
        // Moves with no time between them carry a disc further and further, to glide back from.
        host.advance(kMinute);
        // The layout was plain "Game" after the rest, so a level that is over here has failed to
        // bring up its end screen.
        EXPECT_NE(playScreen().state(), GameState::kGameStateOver);
        for (int index = 1; index <= board().columnCount(); ++index) {
            const CardGroup& pile = *board().column(index).layers().front;
            int slot = 0;
            for (const auto& card : pile.cards()) {
                EXPECT_LT((card->position() - pile.getCardPosition(++slot)).length(), 0.01)
                    << "A disc hangs over pole " << index;
            }
        }
        if (!chance(0.3)) return;
        note("finish the level");
        finishLevel();
        EXPECT_THAT(layout(), testing::StartsWith("Game GameOver"));
        checkNothingIsLost();
    }

    void checkNothingIsLost() {
        Results now = Results::now();
        for (const auto& [level, stars] : won_.stars) {
            // The square brackets turn a level that has vanished into 0 stars, which fails against
            // the stars won before. Moves go the other way, since fewer are better.
            EXPECT_GE(now.stars[level], stars) << level;
            EXPECT_LE(now.fewestMoves.at(level), won_.fewestMoves.at(level)) << level;
        }
        // Later rounds are held to these results, so the mark can rise from round to round.
        won_ = now;
        for (const PackRecord& pack : PacksManager().packs()) {
            if (!pack.productName) continue;
            const double owned = KWCredits::shared().getCredits(concat("kCreditPack", pack.index));
            // A pack for sale must be locked exactly while its credit is 0, which catches both a
            // lost purchase and a pack opened for nothing.
            EXPECT_EQ(pack.locked, owned == 0) << pack.name;
        }
    }

    /// The home screen is the same at every visit, so whatever is alive there besides has leaked.
    void checkTheWayHome() {
        note("go home");
        ASSERT_TRUE(goHome()) << "Stuck on " << layout();
        comeToRest();
        // The exit question shows that the home screen still answers the back key. It is cancelled
        // before counting, so that the alert leaves nothing in the census.
        pressBackKey();
        ASSERT_EQ(shownAlert().title, "Exit Game");
        cancelAlert(host);
        settle();
        auto counts = census();
        // The home screen's own animations come and go, and so do an advertisement's timers.
        counts.erase("timers");
        counts.erase("frame listeners");
        // The first visit after a launch sets the limits. Later visits may count less, but not
        // more.
        if (homeCensus_.empty()) homeCensus_ = counts;
        for (const auto& [what, count] : counts) {
            EXPECT_LE(count, homeCensus_[what]) << what;
        }
    }

    // Has to stay declared before random_, which is seeded from it during construction.
    const std::uint64_t seed_;
    Random random_;
    std::vector<Finger> fingers_;
    std::deque<std::string> trace_;
    std::set<std::string> seen_;
    Results won_;
    std::map<std::string, int> homeCensus_;
};

TEST_P(RandomPlay, BreaksNothing) {
    startRun();
    for (int round = 1; round <= kRounds && !HasFailure(); ++round) {
        playRound();
    }
}

// The end of the range is left out, so these are seeds 1 to 6 before the offset is added.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, 7));

using LongPlay = EnduranceTest;

TEST_F(LongPlay, NothingPilesUpOverHundredsOfLevels) {
    constexpr int kPacks = 4;
    launchAsReturningPlayer();
    std::optional<std::map<std::string, int>> first;
    for (int pack = 1; pack <= kPacks; ++pack) {
        openLevel(pack, 1);
        // btNext leads from level to level, and the loop ends once it leads to something other
        // than a bare play screen.
        while (layout() == "Game") {
            finishLevel();
            dismissAlerts();
            if (layout().ends_with("Feedback")) pressBackKey();
            press("btNext");
        }
        ASSERT_TRUE(goHome());
        // Counted on a board that nobody touches, where nothing comes and goes by itself.
        openLevel(1, 1);
        host.advance(kMinute);
        // The first count comes after a whole pack, so things made once and then kept are already
        // in it. Later counts must equal it, not merely stay below.
        if (!first) first = census();
        EXPECT_EQ(census(), *first) << "After pack " << pack;
    }
    // That is 64 levels a pack on average, and shows that the loop did not stop early.
    EXPECT_EQ(Results::now().stars.size(), 256);
}

}  // namespace
}  // namespace kw::test
