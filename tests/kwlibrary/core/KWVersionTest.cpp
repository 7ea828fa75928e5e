/*
 * Checks how the version number saved with a player's data climbs to the configured one. Each
 * launch installs a configuration, relaunches, runs the start-up code and reads back the saved
 * number. The settings and the list of steps outlive a relaunch, so a second launch in a test sees
 * what the first one left.
 */
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/core/KWVersion.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

class KWVersionTest : public LibraryTest {
protected:
    /// Launches a build with this configuration, and gives the data version that it leaves.
    Value launch(const KWVersionConfig& versions) {
        // The configuration goes in ahead of the relaunch. The module must exist before init,
        // which calls its step "go" by name.
        setConfig(versions);
        relaunch();
        modules().defineValue("Migrations", [this] { return MigrationSteps{{"go", step("go")}}; });
        KWVersion::shared().init();
        return KWSettings::shared().read(kKWVersionNumber);
    }

    // Makes a migration that notes its name when it runs. Returning false marks it as failed. The
    // closure keeps only the pointer, so the name has to be a string literal.
    std::function<bool()> step(const char* name, bool succeeds = true) {
        return [this, name, succeeds] {
            steps.emplace_back(name);
            return succeeds;
        };
    }

    std::vector<std::string> steps;
};

TEST_F(KWVersionTest, TheFirstStartRunsTheSetupAndNoFixture) {
    // A first start saves version 2 directly, without fixture 2, since there is no old data to
    // migrate. The wrapper around "setup" drops its result. The step "absent" is not in the module
    // and is passed over without holding up "go".
    const KWVersionConfig versions = {
        .version = 2,
        .fixtures = {{2, step("fixture")}},
        .initialSetup = {std::function<void()>(step("setup")), NamedStep{"Migrations", "absent"},
                         NamedStep{"Migrations", "go"}}};
    EXPECT_EQ(launch(versions), 2);
    EXPECT_EQ(launch(versions), 2);
    EXPECT_THAT(steps, ElementsAre("setup", "go"));
}

TEST_F(KWVersionTest, AFailingMigrationIsRetriedAtTheNextLaunch) {
    // Leaves data of version 1, so that the next launch has something to migrate.
    launch({.version = 1});
    KWVersionConfig versions = {
        .version = 4, .fixtures = {{2, NamedStep{"Migrations", "go"}}, {3, step("fails", false)}}};
    // Progress is kept step by step: fixture 2 succeeds and is saved, fixture 3 fails and ends the
    // climb there.
    EXPECT_EQ(launch(versions), 2);
    EXPECT_EQ(host.timesPrinted("failed when running fixture #3! (current version: 2)"), 1);

    versions.fixtures[3] = step("works");
    // The climb goes on from 2, so "go" does not run twice. Version 4 has no fixture and is
    // reached all the same.
    EXPECT_EQ(launch(versions), 4);
    EXPECT_THAT(steps, ElementsAre("go", "fails", "works"));
}

TEST_F(KWVersionTest, NeverGoesBack) {
    launch({.version = 3});
    EXPECT_EQ(launch({.version = 1}), 3);
    EXPECT_EQ(host.timesPrinted("update version is older that current version!"), 1);
}

TEST_F(KWVersionTest, AMissingConfigurationOrStepIsAProgrammingError) {
    EXPECT_THAT([] { KWVersion::shared().init(); },
                ThrowsMessage<Error>("ERROR : KWVersion : init - KWVersionConfig not found!"));
    // Called directly, a step that cannot be found throws, while the initial setup skips one.
    EXPECT_THAT(
        [] {
            KWVersion::loadFixture(NamedStep{"Migrations", "up"});
        },
        ThrowsMessage<Error>("ERROR : KWVersion : loadFixture - load method up not found!"));
}

}  // namespace
}  // namespace kw::test
