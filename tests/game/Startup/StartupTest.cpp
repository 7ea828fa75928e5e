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
    constexpr std::string_view kTorn = R"({"firstPlay":false,"Pack1InfoKey":{"1":)";
    host.writeDocument(kSettingsFile, kTorn);
    launch();
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), true);
    relaunch();
    EXPECT_EQ(host.readDocument("KWSettingsFile.json-bad"), kTorn);
    EXPECT_EQ(host.readDocument("KWSettingsFile.json-bad2"), std::nullopt);
}

TEST_F(StartupTest, SettingsThatCouldNotBeReadAreBackAtTheNextLaunch) {
    launch();
    KWSettings::shared().write("firstPlay", false);
    host.fileFault = [](FileStep step, const std::string& path) {
        return step == FileStep::Read && path.ends_with(kSettingsFile) ? EIO : 0;
    };
    relaunch();
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), true);

    host.fileFault = nullptr;
    relaunch();
    EXPECT_EQ(KWSettings::shared().read("firstPlay"), false);
}

TEST_F(StartupTest, LoadsTheLibraryInOrderAndReportsTheInstallOnce) {
    const auto network = make<ScriptedSocialNetwork>();
    host.plugins().add("facebook", network);
    setConfig(KWFBConfig{.appId = "1234"});
    launch();
    const std::vector<std::string> loaded = modules().loadOrder();
    auto position = loaded.begin();
    for (const char* name :
         {"KWRequire", "KWUtil", "KWMath", "KWScreenDimensions", "KWDevices", "KWLoadingScreen",
          "KWSettingsFile", "KWTableToFile", "KWVersion", "KWLogger", "KWRegister", "KWCache",
          "KWDebug", "KWFB", "KWAchievementsManager", "KWAchievementsReporter"}) {
        position = std::find(position, loaded.end(), concat("kwlibrary.", name));
        ASSERT_NE(position, loaded.end()) << name;
    }
    loadKWLibrary();
    EXPECT_EQ(modules().loadOrder(), loaded);
    EXPECT_THAT(network->installs, ::testing::ElementsAre("1234"));
    EXPECT_THAT(network->calls, ::testing::IsEmpty());
}

TEST_F(StartupTest, GoesOnPastAModuleThatFailsAndShowsTheDefaultContentForABrokenHome) {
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
