/*
 * Checks that the native wrappers give usable answers with and without a plugin behind them: the
 * unit scale for a device, the user agent and the plus-one button. A test changes the scripted
 * host's profile, configuration or plugins and then calls relaunch(), so that the shared wrappers
 * start afresh under the new conditions. What the wrappers did is read from their return values,
 * from the stage's children and from the fake plugins.
 */
#include "kwlibrary/KWNatives/KWNNativeInfo.h"
#include "kwlibrary/KWPluginWrappers/KWGooglePlus.h"
#include "kwlibrary/KWPluginWrappers/KWNativeInfo.h"
#include "platform/scene/Display.h"
#include "support/kwlibrary/StyleTest.h"
#include "support/platform/ScriptedServices.h"

namespace kw::test {
namespace {

using ::testing::HasSubstr;

// Leaving out dpi clears the profile's own density instead of keeping it, which is why the last
// two scale cases below differ.
DeviceProfile with(DeviceProfile profile, PixelSize pixels, std::optional<double> dpi = {}) {
    profile.pixelWidth = pixels.width;
    profile.pixelHeight = pixels.height;
    profile.approximateDpi = dpi;
    return profile;
}

struct FakeNativeInfo : KWNNativeInfo {
    std::string getUserAgent() override { return userAgent; }
    std::optional<Vec2> convertVeltoPointToNative(double, double) override { return point; }

    std::string userAgent;
    std::optional<Vec2> point;
};

class NativeViewsTest : public LibraryTest {
protected:
    static bool place() {
        return KWGooglePlus::shared().newPlusOneButton(400, 300, KWGooglePlus::ButtonSizeMedium,
                                                       KWGooglePlus::AnnotationTypeNone, 1, 1);
    }
    static int placeholders() { return stage().root().numChildren(); }
};

TEST_F(NativeViewsTest, TheScaleFollowsTheDeviceFamily) {
    // The scale is in library units per pixel. An iPad of 2048 x 1536 keeps 480 / 1024, so its
    // pixel count is not what decides.
    const std::pair<DeviceProfile, double> cases[] = {
        {iPhone(), 1},
        {DeviceProfile(), 1},
        {iPad(), 480.0 / 1024},
        {with(iPad(), {2048, 1536}), 480.0 / 1024},
        {with(androidPhone(), {1136, 640}, 240), 0.75},
        {with(androidPhone(), {1136, 640}), 0.5},
    };
    for (const auto& [profile, scale] : cases) {
        host.profile = profile;
        relaunch();
        EXPECT_DOUBLE_EQ(KWNativeInfo::calculateVeltoToNativeScale().y, scale) << profile.model;
    }
    // Relies on the last case of the loop still being in force, at 0.5 units per pixel. The 480
    // units then cover 960 of 1136 pixels, leaving (1136 - 960) / 2 = 88 on the left, and 10 units
    // down become 20 pixels.
    EXPECT_EQ(KWNativeInfo::shared().convertVeltoPointToNative(0, 10), (Vec2{88, 20}));
}

TEST_F(NativeViewsTest, ThePluginsAnswersWinWhereItHasAny) {
    host.profile = androidPhone();
    relaunch();
    EXPECT_THAT(KWNativeInfo::shared().getUserAgent(), HasSubstr("iPhone"));
    EXPECT_EQ(host.timesPrinted("Velto Enterprise: KWNNativeInfo missing."), 1);

    const auto plugin = addPlugin<FakeNativeInfo>(host);
    relaunch();
    // The plugin is present but has nothing filled in yet, so the wrapper still makes up an agent,
    // now one that fits the device.
    EXPECT_THAT(KWNativeInfo::shared().getUserAgent(), HasSubstr("Android"));
    plugin->userAgent = "Browser";
    plugin->point = {1, 2};
    EXPECT_EQ(KWNativeInfo::shared().getUserAgent(), "Browser");
    EXPECT_EQ(KWNativeInfo::shared().convertVeltoPointToNative(0, 0), (Vec2{1, 2}));
}

TEST_F(NativeViewsTest, WithoutThePluginOneRedRectangleStandsInForThePlusOneButton) {
    host.profile = with(androidPhone(), {1136, 640});
    relaunch();
    place();
    place();
    ASSERT_EQ(placeholders(), 1);
    // The two trailing ones in place() put the button's bottom right corner at 400, 300. The box
    // of 16 x 10 units is 32 x 20 pixels at this profile's scale of 0.5.
    EXPECT_THAT(stage().root().childAt(1)->contentBounds(), isBox(384, 290, 400, 300));
    KWGooglePlus::shared().removePlusOneButton();
    EXPECT_EQ(placeholders(), 0);
}

TEST_F(NativeViewsTest, TheBuildDecidesWhoShowsThePlusOneButton) {
    const auto plugin = addPlugin<RecordingPlusOneButton>(host);
    host.profile = androidPhone();
    config.configKW.androidBundle = "a.b";
    for (const bool google : {false, true}) {
        for (const bool debug : {false, true}) {
            config.KWStore.google = google;
            config.configKW.debug = debug;
            relaunch();
            // True only when the real button alone is shown. With google off and debug on, place()
            // returns false, yet the button counts as visible, one placeholder stands on the stage
            // and the plugin has been given a position.
            EXPECT_EQ(place(), google && !debug);
            EXPECT_EQ(KWGooglePlus::shared().isVisible(), google || debug);
            EXPECT_EQ(placeholders(), debug ? 1 : 0);
            EXPECT_EQ(plugin->position,
                      google || debug ? std::optional(Vec2{380, 260}) : std::nullopt);
            KWGooglePlus::shared().removePlusOneButton();
            EXPECT_EQ(plugin->position, std::nullopt);
        }
    }
    EXPECT_EQ(plugin->bundle, "a.b");
}

}  // namespace
}  // namespace kw::test
