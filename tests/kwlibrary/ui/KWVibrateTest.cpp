/*
 * Checks that vibration is on from the start, that switching it off silences vibrate(), and that
 * the choice outlives a relaunch.
 */
#include "kwlibrary/core/KWSettingsFile.h"
#include "kwlibrary/ui/KWVibrate.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using KWVibrateTest = LibraryTest;

TEST_F(KWVibrateTest, VibratesUntilSwitchedOffEvenAfterARelaunch) {
    KWVibrate::shared().vibrate();
    EXPECT_EQ(host.vibrations, 1);

    KWVibrate::shared().setEnabled(false);
    KWVibrate::shared().vibrate();
    relaunch();
    KWVibrate::shared().vibrate();
    EXPECT_FALSE(KWVibrate::shared().getEnabled());
    EXPECT_EQ(host.vibrations, 1);
}

TEST_F(KWVibrateTest, AnUnchangedSwitchIsStoredOnlyByForce) {
    KWVibrate::shared().setEnabled(true);
    // The switch was on already, so setting it again stores nothing; the second argument forces
    // the write.
    EXPECT_TRUE(KWSettings::shared().read("kKWVibrateEnabled").isNothing());
    KWVibrate::shared().setEnabled(true, true);
    EXPECT_EQ(KWSettings::shared().read("kKWVibrateEnabled").flag(), true);
}

}  // namespace
}  // namespace kw::test
