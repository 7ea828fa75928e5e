/*
 * Lets tests play the game through touches, buttons and the back key, against a local server that
 * stands in for the remote services. The names that layout() gives to the open screens steer the
 * way home and to a level. Levels are won by following the stored solution and undoing whatever
 * strays from it. Results::now() and the copies of the saved files let a test compare or restore
 * what the game has stored.
 */
#include "EnduranceTest.h"

#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/HighscoreManager.h"
#include "game/KWConfig/AdsConfigs.h"
#include "game/KWConfig/ServicesConfigs.h"
#include "game/Rules/GameHelper.h"
#include "kwlibrary/commerce/KWCredits.h"
#include "kwlibrary/commerce/KWPromo.h"
#include "kwlibrary/commerce/KWRemoteIAP.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "platform/base/Format.h"
#include "support/platform/Dialogs.h"

namespace kw::test {

using namespace game;

namespace {

/// More presses than the way out of the deepest screen takes.
constexpr int kMostStepsHome = 12;
/// More than the undos and moves that any position needs.
constexpr int kMostStepsToSolve = 500;

/// "Pause" for a `ContentPause`.
std::string nameOf(const Content& content) {
    // The name comes mangled, on the platforms with Itanium naming as something that ends in
    // "12ContentPauseE" for a class in a namespace. What lies between the prefix and the final E
    // is "Pause".
    const std::string type = typeid(content).name();
    constexpr std::string_view kPrefix = "Content";
    const auto start = type.find(kPrefix);
    if (start == std::string::npos) return type;
    return type.substr(start + kPrefix.size(), type.size() - start - kPrefix.size() - 1);
}

/// The stored solution's move from that position, if the solution passes through it.
std::optional<Move> solutionMoveFrom(const std::vector<Pile>& position, const Level& level) {
    // A later match overwrites an earlier one. If the solution passes through a position twice,
    // the move after the last visit is returned, which keeps play from going round in a circle.
    std::optional<Move> found;
    std::vector<Pile> piles = level.deal.configuration;
    // The solution is stored with its last move first, so it is replayed from the back.
    for (auto move = level.solution.rbegin(); move != level.solution.rend(); ++move) {
        if (piles == position) found = *move;
        // Poles are counted from 1 in a move and from 0 in the vector.
        Pile& from = piles[move->origin - 1];
        Pile& to = piles[move->destination - 1];
        // The whole ordered run at the end of the pile moves at once: with a run of 2, a pile of 5
        // keeps 3.
        const auto run = from.end() - GameHelper::getBiggestOrderedSubsequenceSize(from);
        // When origin and destination are the same pole, nothing is inserted and the erase below
        // takes the run off the board. For two different piles, the insert leaves the iterators
        // into the first one valid for that erase.
        if (&from != &to) to.insert(to.end(), run, from.end());
        from.erase(run, from.end());
    }
    return found;
}

}  // namespace

std::uint64_t seedOffset() {
    const char* text = std::getenv("TOVALO_SEED");
    // Without the variable, or with text that does not start with a number, the offset is 0.
    return text ? std::strtoull(text, nullptr, 10) : 0;
}

// The keys are the paths under which addPublisher() serves the texts, and BadRemoteDocument takes
// its parameters from the same paths. All are JSON but "/more", which is a web page.
Documents remoteDocuments() {
    return {{"/ads", R"({
        "configs": {"banner": {"cyclingPeriod": 30}, "incentivizedInterstitial": {},
                    "interstitial": {"cutOffTimer": 5, "showAfterCalls": 1}},
        "networks": [{"name": "chartboost", "enabled": true, "weight": 1,
                      "interstitialBackfillPriority": 1,
                      "type": ["interstitial", "incentivizedInterstitial"],
                      "networkParams": {"appId": "app", "appSignature": "sig"}}],
        "types": {"interstitials": {"HomeScreen": {"initialLoadPriority": 1, "prob": 1},
                                    "GameOverScreen": {"networks": ["chartboost"]}}}})"},
            {"/products", R"({"kProductSoftCurrencyPackVideoOffer": {
        "consumable": true,
        "chargeCredits": [{"name": "kCreditVideoOffer", "quantity": 1}],
        "purchaseCredits": [{"name": "kCreditSolutions", "quantity": 2}]}})"},
            {"/promotions", R"({"InitPromotion": {
        "id": "spring", "limit": 3, "alertText": "Five for you", "acceptButton": "Yes",
        "product": {"name": "gift", "productId": "gift", "consumable": true,
                    "purchaseCredits": [{"name": "kCreditSolutions", "quantity": 5}]}}})"},
            {"/analytics", R"({"sampleRate": 50})"},
            {"/more", R"(<html><body><h1>More</h1><p>Try <a href="market://details?id=a">this</a>
        &amp; <b>that</b>.</p><ul><li><a href="velto:close">Close</a></li></ul></body></html>)"}};
}

Results Results::now() {
    const KWSettings& settings = KWSettings::shared();
    Results results;
    for (const PackRecord& pack : PacksManager().packs()) {
        int level = 0;
        for (const Value& saved : settings.read(pack.key)["levels"].items()) {
            // The number of a level is its place in the saved list, so it is counted up for every
            // entry, whether or not a result is found for it.
            const std::string key = LevelHighScoreKey(pack.index, ++level);
            const Value best = settings.read(key)[kLessMovesCategory]["highScores"][1];
            // A level without saved stars or moves gets no entry, so an empty map means that
            // nothing has been won.
            if (const auto stars = saved["stars"].integer()) results.stars[key] = *stars;
            if (const auto moves = best.integer()) results.fewestMoves[key] = *moves;
        }
    }
    return results;
}

std::ostream& operator<<(std::ostream& stream, const Results& results) {
    return stream << "stars " << testing::PrintToString(results.stars) << ", moves "
                  << testing::PrintToString(results.fewestMoves);
}

void EnduranceTest::addPublisher() {
    // The server has to exist first, because its addresses go into the configurations below.
    server.emplace();
    for (const auto& [path, body] : remoteDocuments()) {
        server->serve(path, body);
    }
    // Starts from the game's own configuration and changes just the address, so that its other
    // settings are tested as they are.
    KWAdsConfig ads = adsConfig();
    ads.urlAndroid = server->url("/ads");
    setConfig(ads);
    KWAnalyticsConfig analytics = analyticsConfig();
    analytics.url = server->url("/analytics");
    setConfig(analytics);
    KWMoreGamesConfig moreGames = moreGamesConfig();
    moreGames.url = server->url("/more");
    setConfig(moreGames);
    setConfig(KWRemoteIAPConfig{server->url("/products")});
    setConfig(KWPromoConfig{server->url("/promotions")});
    adNetwork = addAdPlugin(host, "KWNChartboost");
    adNetwork->hasOffer = true;
}

void EnduranceTest::launchAndSettle() {
    launch();
    awaitNetwork(host);
    settle();
}

std::string EnduranceTest::layout() const {
    std::string names;
    // Positions run from the bottom of the stack to the top. A paused level reads "Game Pause",
    // which is why callers look at the end of the text for the screen in front.
    for (int position = 1; position <= stack().numContents(); ++position) {
        const auto content = stack().peekContent(position);
        // One that was stopped while covered waits unseen for its turn to be popped.
        const bool isStopped = content->gameObject_state() == GameObjectState::kStateDead;
        if (isStopped && (!content->isVisible || content->alpha == 0)) continue;
        names += concat(names.empty() ? "" : " ", nameOf(*content));
    }
    return names;
}

double EnduranceTest::solutions() {
    return KWCredits::shared().getCredits(kCreditSolutions);
}

void EnduranceTest::playTowardsSolution() {
    // Once the position is off the stored solution, each call undoes one step, until a position is
    // reached that the solution passes through.
    if (const auto move = solutionMoveFrom(piles(), playScreen().level())) {
        host.touchDown(pole(move->origin));
        host.touchUp(pole(move->destination));
    } else if (const auto undo = shownButtons(playScreen(), "btUndo"); !undo.empty()) {
        // The first tap drops a run that is still in the air.
        tap(*undo.front());
    }
}

void EnduranceTest::finishLevel() {
    // The limit keeps a level that cannot be solved from hanging the test. Nothing is reported
    // then, so callers have to check the layout or the results.
    for (int step = 0; step < kMostStepsToSolve; ++step) {
        if (playScreen().state() == GameState::kGameStateOver) break;
        playTowardsSolution();
        // A pole's span takes in the discs still gliding onto it, so that a release at once
        // beside it may go to it instead; played without a pause, a move and the undo that
        // mends it could take turns for ever.
        host.advance(kGlideTime);
    }
    settle();
}

void EnduranceTest::dismissAlerts() {
    // Goes on until no alert is shown, so alerts that appear one after another are all closed with
    // their first button.
    while (isAlertShown()) {
        host.tap(alerts().buttonBounds(1).center());
    }
}

bool EnduranceTest::goHome() {
    // Each round closes alerts, looks at the screen in front and takes one step back. After the
    // last round the answer is false, so a screen that cannot be left fails the test instead of
    // stalling it.
    for (int step = 0; step < kMostStepsHome; ++step) {
        dismissAlerts();
        if (layout() == "Home") return true;
        if (layout().ends_with("Pause")) {
            press("btMenu");
        } else if (layout().ends_with("Tutorial")) {
            // Over another screen the tutorial ignores the back key, and a tap turns its page.
            for (int page = 0; page < kMostStepsHome && top().isActive(); ++page) {
                host.tap({centerX(), centerY()});
            }
            settle();
        } else {
            pressBackKey();
        }
    }
    return false;
}

bool EnduranceTest::goToLevel(int level) {
    press("btPlay");
    if (layout() == "Tutorial") {
        // The first press leaves the tutorial and the second pauses the level beneath it. From
        // there the menu button leads to the list of levels.
        pressBackKey();
        pressBackKey();
        if (layout() != "Game Pause") return false;
        press("btMenu");
    } else {
        press("Play");
    }
    // A damaged pack may not offer the level, which is an answer for the caller and not yet a
    // failure.
    if (!hasButton(concat("btLevel", level))) return false;
    press(concat("btLevel", level));
    return layout() == "Game";
}

Documents EnduranceTest::savedFiles() const {
    Documents documents;
    for (const auto& entry : std::filesystem::directory_iterator(host.documentPath(""))) {
        const std::string name = entry.path().filename();
        // Folders are passed over. A file that cannot be read makes value() throw, so it cannot
        // drop out of the snapshot unnoticed.
        if (entry.is_regular_file()) documents[name] = host.readDocument(name).value();
    }
    return documents;
}

void EnduranceTest::restoreSavedFiles(const Documents& documents) const {
    // Files that are not in the snapshot, such as a "-bad" copy, have to go as well, so everything
    // is removed before writing. The list is complete before the first removal, so the folder is
    // not changed while it is being read.
    for (const auto& [name, text] : savedFiles()) {
        host.removeDocument(name);
    }
    for (const auto& [name, text] : documents) {
        host.writeDocument(name, text);
    }
}

}  // namespace kw::test
