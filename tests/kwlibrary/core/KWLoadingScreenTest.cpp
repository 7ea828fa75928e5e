/*
 * Tests the loading screen between scenes and the choice of launch image for a device. Each case
 * sets a device profile and relaunches, because the behaviour depends on the platform. Scene
 * changes are then followed by advancing the clock and checking the bar, the current scene and
 * whether the screen has gone. The launch images are checked from a table with one available file
 * per row.
 */
#include "kwlibrary/core/KWLoadingScreen.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "kwlibrary/core/LaunchImage.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

// Works on its own copy, so the profile passed in keeps its size.
DeviceProfile withPixels(DeviceProfile profile, int width, int height) {
    profile.pixelWidth = width;
    profile.pixelHeight = height;
    return profile;
}

class KWLoadingScreenTest : public LibraryTest {
protected:
    void launchOn(const DeviceProfile& profile) {
        // The profile has to be in place before the relaunch, and the scene is added after it, so
        // that it belongs to the new run.
        host.profile = profile;
        relaunch();
        sceneManager().addScene("menu", [] { return make<Scene>(); });
    }

    static KWLoadingScreen& loading() { return KWLoadingScreen::shared(); }
    static bool isInMenu() { return sceneManager().currentSceneName() == "menu"; }
};

TEST_F(KWLoadingScreenTest, TheDesktopChangesSceneAtOnce) {
    launchOn({});
    loading().gotoSceneWithLoading("menu");
    EXPECT_TRUE(isInMenu());
    // No transition may be left running: the change is complete when the call returns.
    EXPECT_EQ(transitions().activeCount(), 0);
}

TEST_F(KWLoadingScreenTest, APhoneChangesSceneWhenTheBarHasFilled) {
    launchOn(androidPhone());
    loading().gotoSceneWithLoading("menu", Value::record({{"loadTime", 2000}}));
    EXPECT_FALSE(sceneManager().scene("menu")->hasView());

    // The loading screen is the topmost node on the stage, and its last child is the bar, whose
    // third child is the part that grows. Changing the order of these nodes breaks the lookup.
    const auto screen = std::dynamic_pointer_cast<Group>(stage().root().children().back());
    const auto fill = dynamic_cast<Group&>(*screen->children().back()).childAt(3);
    host.advance(1000);
    // Half of the 2000 ms has passed. A width of 105 around a centre 49 left of the middle puts
    // the left edge about 101.5 left of it, so the bar grows to the right from a fixed edge.
    EXPECT_NEAR(fill->width(), 105, 2);
    EXPECT_NEAR(fill->contentBounds().center().x, centerX() - 49, 1);
    EXPECT_EQ(fill->contentBounds().center().y, centerY() + 100);
    EXPECT_FALSE(isInMenu());

    // The extra 20 ms leave room for one more frame after the 2000 ms are over.
    host.advance(1020);
    EXPECT_TRUE(isInMenu());
    EXPECT_TRUE(screen->isRemoved());
}

TEST_F(KWLoadingScreenTest, HidingCallsTheChangeOffForGood) {
    launchOn(iPhone());
    loading().gotoSceneWithLoading("menu");
    host.advance(1000);
    loading().hideLoadingScreen();
    // Showing the screen again must not revive the change that hiding called off, so even after
    // 9000 ms the scene is the old one and the screen is still up.
    loading().showLoadingScreen();
    const auto screen = stage().root().children().back();
    host.advance(9000);
    EXPECT_FALSE(isInMenu());
    EXPECT_FALSE(screen->isRemoved());
}

TEST_F(KWLoadingScreenTest, TheLaunchImageSuitsTheDevice) {
    // Read before the resource path changes, since the icon lies in the original resources. Its
    // content does not matter, only the file name it is stored under.
    const std::string picture = files().read("Icon.png", Directory::Resource).bytes.value();
    host.resourcePath = host.documentPath("");

    const struct {
        DeviceProfile profile;
        const char* onlyFile;
        Size onScreen;
        // True where the only file is an upright picture and the device lies on its side, so that
        // it is used only if the caller allows it.
        bool needsLandscapeFallback = false;
    } cases[] = {
        {androidPhone(), "Default-568h@2x.png", {568, 320}},
        {androidPhone(), "Default~iphone.png", {480, 320}, true},
        {withPixels(androidPhone(), 640, 1136), "Default~iphone.png", {320, 480}},
        {withPixels(androidPhone(), 480, 320), "Default.png", {480, 320}},
        {iPhone(), "Default@2x~iphone.png", {480, 320}, true},
        {withPixels(iPhone(), 960, 640), "Default@2x~iphone.png", {480, 320}},
        {withPixels(iPhone(), 320, 480), "Default~iphone.png", {320, 480}},
        {iPad(), "Default-Landscape@2x~ipad.png", {480, 360}},
        {withPixels(iPad(), 768, 1024), "Default@2x~ipad.png", {360, 480}},
        {withPixels({}, 480, 320), "Default-Landscape~ipad.png", {480, 360}},
    };
    for (const auto& [profile, onlyFile, onScreen, needsLandscapeFallback] : cases) {
        SCOPED_TRACE(concat(profile.model, " ", profile.pixelWidth, " ", onlyFile));
        // Exactly one launch image exists per round, so a result proves that this name was tried
        // for the device. It is removed at the end, or the next row could find it.
        host.writeDocument(onlyFile, picture);
        launchOn(profile);
        const auto image = newLaunchImage(LandscapeFallback::Allowed);
        ASSERT_NE(image, nullptr);
        EXPECT_NEAR(image->contentWidth(), onScreen.width, 1e-6);
        EXPECT_NEAR(image->contentHeight(), onScreen.height, 1e-6);
        // Without the fallback the result must be null in just the rows marked for it; the others
        // find their picture either way.
        EXPECT_EQ(newLaunchImage(LandscapeFallback::None) == nullptr, needsLandscapeFallback);
        host.removeDocument(onlyFile);
    }
}

}  // namespace
}  // namespace kw::test
