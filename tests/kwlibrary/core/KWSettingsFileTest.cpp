/*
 * Reads and writes settings kept in a file, with relaunches to show what was really saved. A read
 * falls back from the stored value to the caller's default and then to the configured one.
 */
#include "kwlibrary/core/KWSettingsFile.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

class KWSettingsFileTest : public LibraryTest {
protected:
    static KWSettings& settings() { return KWSettings::shared(); }
};

TEST_F(KWSettingsFileTest, ReadsTheStoredValueThenTheCallersDefaultThenTheConfiguredOne) {
    setConfig(KWSettingsConfig{.defaults = Value::record({{"music", true}})});
    EXPECT_EQ(settings().read("music"), true);
    EXPECT_EQ(settings().read("music", false), false);
    EXPECT_TRUE(settings().read("other").isNothing());

    settings().write("music", false);
    EXPECT_EQ(settings().read("music", true), false);
    // Writing nothing removes the key, so the configured default shows again, without being copied
    // into the stored settings.
    settings().write("music", {});
    EXPECT_EQ(settings().read("music"), true);
    EXPECT_TRUE(settings().get()["music"].isNothing());
}

TEST_F(KWSettingsFileTest, ATableChangedInPlaceIsSavedWithAnyKey) {
    settings().write("pack", Value::record());
    // The read hands out the stored table itself, so this changes the settings in memory. The next
    // write, though for another key, saves the whole set.
    settings().read("pack").set("stars", 3);
    settings().write("other", 1);
    relaunch();
    EXPECT_EQ(settings().read("pack")["stars"], 3);
}

TEST_F(KWSettingsFileTest, AnUnsavedWriteReachesTheFileOnlyWhenTheAppIsLeft) {
    using enum SystemEventType;
    // The start event must come first: it saves nothing, so the read finds no value, whereas the
    // later events leave one in the file.
    for (const auto event : {ApplicationStart, ApplicationSuspend, ApplicationExit}) {
        const Value written = static_cast<int>(event);
        settings().write("event", written, true);
        EXPECT_EQ(settings().read("event"), written);
        host.send(event);
        relaunch();
        EXPECT_EQ(settings().read("event"), event == ApplicationStart ? Value() : written);
    }
}

}  // namespace
}  // namespace kw::test
