/*
 * Launches the game under good and bad conditions and checks what it loads, what it keeps in its
 * settings and which screen it ends on. Faults, plugins, configs and replaced modules are
 * installed before the launch meant to meet them. A relaunch shows what survived in storage, since
 * the settings are then read again from the host's document.
 */
#include <algorithm>
#include <cerrno>

#include "game/Constants.h"
#include "kwlibrary/KWLibrary.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "kwlibrary/core/KWDefaultContent.h"
#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/core/KWSettingsFile.h"
#include "support/game/GameTest.h"
#include "support/platform/ScriptedSocialNetwork.h"

namespace kw::test {
namespace {

constexpr std::string_view kSettingsFile = "KWSettingsFile.json";

using StartupTest = GameTest;

TEST_F(StartupTest, AFirstLaunchRecordsTheDataVersionAndStartsOneScreen) {
    launch();
    EXPECT_THAT(host.readDocument(kSettingsFile).value_or(""),
                ::testing::HasSubstr(R"("KWVersionNumber":1)"));
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), true);
    EXPECT_EQ(KWBuildSettingsInfo::shared().appName, "Tovalo");
    EXPECT_FALSE(host.isStatusBarVisible);
    EXPECT_FALSE(host.isIdleTimerOn);
    EXPECT_EQ(stack().peekContent(1)->gameObject_state(), GameObjectState::kStateAlive);
}

TEST_F(StartupTest, DamagedSettingsAreKeptAsideAndTheGameStartsAfresh) {
    // Cut off in the middle of an object. It says firstPlay is false, so reading true after the
    // launch proves that nothing was salvaged from it.
    constexpr std::string_view kTorn = R"({"firstPlay":false,"Pack1InfoKey":{"1":)";
    host.writeDocument(kSettingsFile, kTorn);
    launch();
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), true);
    relaunch();
    EXPECT_EQ(host.readDocument("KWSettingsFile.json-bad"), kTorn);
    // The second launch read a sound file, so nothing more was set aside.
    EXPECT_EQ(host.readDocument("KWSettingsFile.json-bad2"), std::nullopt);
}

TEST_F(StartupTest, SettingsThatCouldNotBeReadAreBackAtTheNextLaunch) {
    launch();
    KWSettings::shared().write("firstPlay", false);
    // Fails reads of the settings file alone; 0 means no fault, so writing it and all other files
    // work as usual.
    host.fileFault = [](FileStep step, const std::string& path) {
        return step == FileStep::Read && path.ends_with(kSettingsFile) ? EIO : 0;
    };
    relaunch();
    // The launch falls back to the default value, but the stored file must not be replaced by it:
    // once reading works again, the false written earlier has to return.
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), true);

    host.fileFault = nullptr;
    relaunch();
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), false);
}

TEST_F(StartupTest, LoadsEveryModuleInItsTurnAndMissesNone) {
    // A row is one step: a module, then those that its loading is the first to ask for.
    const std::vector<std::vector<std::string>> steps = {
        {"KWConfig"},
        {"KWRequire"},
        {"KWUtil", "KWMath"},
        {"KWScreenDimensions"},
        {"KWDevices"},
        {"KWLoadingScreen"},
        {"KWStyle", "widget", "KWParallax", "KWGridController", "KWStage", "KWText",
         "KWStateButton", "KWScrollList"},
        {"KWTimer", "KWTable", "KWPausableTimer"},
        {"KWTransition"},
        {"KWTransitionImproved"},
        {"KWUI"},
        {"KWSettingsFile", "KWTableToFile", "KWAnalytics", "KWSettingsConfig"},
        {"KWVersion"},
        {"KWLogger"},
        {"KWRating", "KWContentStack", "KWGameObject", "KWStateMachine", "KWDefaultContent",
         "KWTouchLocker", "KWInteractionManager", "KWNotification", "KWBuildSettingsInfo"},
        {"KWMoreGames", "KWBackKeyListeners", "KWAds", "KWCredits", "KWTagsManager"},
        {"KWAudio"},
        {"KWRegister"},
        {"KWShop", "KWProducts", "KWShopTransaction", "KWAppTracker"},
        {"KWCache"},
        {"KWDebug"},
        {"KWPromo"},
        {"KWFB"},
        {"KWScoreNormalizer"},
        {"KWGameLevelsManager"},
        {"KWChronometer"},
        {"KWGameLivesManager"},
        {"KWGameNetwork"},
        {"KWAchievementsManager"},
        {"KWAchievementsReporter"},
        {"KWStyleConfig"},
        {"GamePacksManager"},
        {"HighscoreManager"},
        {"KWLocalNotifications", "KWLocalNotificationsConfig"},
        {"ContentHome"},
    };
    // The rows are flattened into one list, so their grouping explains the order but is not itself
    // checked.
    std::vector<std::string> expected;
    for (const auto& step : steps) {
        expected.insert(expected.end(), step.begin(), step.end());
    }

    launch();
    std::vector<std::string> loaded;
    for (const std::string& path : modules().loadOrder()) {
        // Keeps what follows the last dot: kwlibrary.KWDebug becomes KWDebug. Without a dot rfind
        // gives npos, and adding 1 wraps to 0, which keeps the whole path.
        const std::string name = path.substr(path.rfind('.') + 1);
        // Modules not listed above are ignored, so a new one does not break the test, while a
        // listed one that is absent, repeated or out of turn does.
        if (std::count(expected.begin(), expected.end(), name) > 0) loaded.push_back(name);
    }
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(host.timesPrinted("not found"), 0);
}

TEST_F(StartupTest, LoadingTheLibraryAgainRunsNothingAndReportsNoSecondInstall) {
    const auto network = make<ScriptedSocialNetwork>();
    host.plugins().add("facebook", network);
    // The network reports an install for this id; plugin and id must both be set before the launch
    // that uses them.
    setConfig(KWFBConfig{.appId = "1234"});
    launch();
    const std::vector<std::string> loaded = modules().loadOrder();
    loadKWLibrary();
    // The same list after the second call means that no module ran again; the single entry in
    // installs means that nothing was reported twice.
    EXPECT_EQ(modules().loadOrder(), loaded);
    EXPECT_THAT(network->installs, ::testing::ElementsAre("1234"));
    EXPECT_THAT(network->calls, ::testing::IsEmpty());
}

TEST_F(StartupTest, GoesOnPastAModuleThatFailsAndShowsTheDefaultContentForABrokenHome) {
    // Replaces two modules with loaders that throw: one loaded along the way, which the launch
    // must get past, and the home screen, for which KWDefaultContent has to stand in.
    define([] {
        for (const auto path :
             {std::string_view("kwlibrary.KWDebug"), game::homeContentModuleFile}) {
            modules().define(path, []() -> Ref<Module> { fail("out of order"); });
        }
    });
    launch();
    EXPECT_EQ(host.timesPrinted("out of order"), 4);
    EXPECT_NE(content<KWDefaultContent>(), nullptr);
}

}  // namespace
}  // namespace kw::test
