/*
 * Drives a one-bone skeleton through playing, mixing, skin changes, layered states and removal,
 * and checks it by screen pixels, child positions and callback logs. The fixture writes the
 * skeleton, its atlas and a picture to a temporary folder, and add() puts a new instance on the
 * stage. Most tests then call gameObject_start and move the host's clock in milliseconds, while
 * one calls update itself with seconds. Distances on screen are a quarter of those in the JSON, so
 * 400 becomes 100.
 */
#include "kwlibrary/core/KWNotification.h"
#include "kwlibrary/ui/KWSkeleton.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

constexpr double kClose = 1e-6;

/// A red square of 20 units; "right" and "left" take it 100 units away in a second.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "toy/dot", "color": "ff0000ff"}],
  "skins": {"default": {"body": {"toy/dot": {"width": 80, "height": 80}}},
            "big": {"body": {"toy/dot": {"width": 160, "height": 160}}}},
  "animations": {
    "right": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 400}]}}},
    "left": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": -400}]}}},
    "down": {"bones": {"root": {"translate": [{"time": 0, "y": 400}, {"time": 1, "y": 400}]}}}
  }
})";
// The attachment "toy/dot" leads here: "toy" to the file Toy-sheet in the toys folder, "dot" to
// this frame. Renaming one side alone breaks the lookup.
constexpr const char* kAtlas = R"({"sheetContentWidth": 8, "sheetContentHeight": 8,
  "frames": [{"name": "dot", "x": 0, "y": 0, "width": 8, "height": 8}]})";

class KWSkeletonTest : public LibraryTest {
protected:
    KWSkeletonTest() {
        host.resourcePath = files().path("art", Directory::Temporary);
        files().makeFolder("art/toys", Directory::Temporary);
        files().write("art/toy.json", Directory::Temporary, kSkeleton);
        files().write("art/toys/Toy-sheet.json", Directory::Temporary, kAtlas);
        writePicture("art/toys/Toy-sheet.png", {8, 8});
        relaunch();
    }

    Ref<KWSkeleton> add(SkeletonConfig config = {}) {
        config.json = "toy.json";
        config.baseImageSheetFolder = "toys/";
        config.baseSheetInfoPath = "toys.";
        // A test that brings its own states keeps them; otherwise one state lists all three
        // animations.
        if (config.animationStates.empty()) {
            config.animationStates["general"].animations = {"right", "left", "down"};
        }
        return stage().root().add<KWSkeleton>(config);
    }
    static Vec2 placeOf(const KWSkeleton& skeleton) { return skeleton.childAt(1)->position(); }
    // With no listener left on enterFrame, a skeleton at rest costs nothing per frame.
    static bool isAsleep() { return eventLoop().enterFrame.isEmpty(); }
};

TEST_F(KWSkeletonTest, VisiblyMovesMixesAndPausesWithItsGameObject) {
    const auto skeleton = add({.mixes = {{"right", {{"down", 0.4}}}},
                               .gameObject = {.notifications = {.pause = "pause"}}});
    skeleton->setPosition(100, 100);
    skeleton->setAnimationByName("right");
    EXPECT_EQ(skeleton->numChildren(), 0);
    skeleton->gameObject_start();
    host.advanceFrames();

    HiddenWindow window;
    const auto isRedAt = [&](Vec2 point) {
        return ::testing::Value(window.screenshot().colorAt(point), looksLike({1, 0, 0}));
    };
    // The square reaches 10 units from its centre at (100, 100), so 108 is inside and 112 outside.
    EXPECT_TRUE(isRedAt({108, 108}));
    EXPECT_FALSE(isRedAt({112, 100}));
    host.advance(500);
    EXPECT_TRUE(isRedAt({150, 100}));
    EXPECT_FALSE(isRedAt({100, 100}));

    KWNotification::shared().notify("pause");
    EXPECT_TRUE(isAsleep());
    // These three seconds must not count: the animation would have played out, but x is still 50
    // after resuming.
    host.advance(3000);
    skeleton->gameObject_resume();
    host.advanceFrames();
    EXPECT_NEAR(placeOf(*skeleton).x, 50, kClose);

    skeleton->setAnimationByName("down");
    // Half of the 0.4 second mix has passed. "right" plays on beneath it to 0.7 seconds, or x =
    // 70, and half of that is 35; "down" adds half of its 100 to y.
    host.advance(200);
    EXPECT_NEAR(placeOf(*skeleton).x, 35, kClose);
    EXPECT_NEAR(placeOf(*skeleton).y, 50, kClose);
}

TEST_F(KWSkeletonTest, SleepsWhenPlayedOutAndWakesForEveryChange) {
    const auto skeleton = add();
    skeleton->gameObject_start();
    skeleton->setAnimationByName("right");
    host.advance(2000);
    EXPECT_TRUE(isAsleep());
    EXPECT_EQ(placeOf(*skeleton).x, 100);

    skeleton->changeSkin("big");
    host.advance(100);
    // The box is centred on 0, not on 100: the new skin came with the setup pose, and the finished
    // animation does not move it again.
    EXPECT_EQ(skeleton->contentBounds(), (Bounds{-20, -20, 20, 20}));
    EXPECT_TRUE(isAsleep());

    skeleton->timeScale = 0.5;
    skeleton->addAnimationByName("left");
    // Half a second at half speed is a quarter of the way to -100.
    host.advance(500);
    EXPECT_NEAR(placeOf(*skeleton).x, -25, kClose);

    skeleton->gameObject_stop();
    // The flag keeps the pose across a restart, so x stays at -25 instead of going back to 0.
    skeleton->gameObject_start({Value::record({{"doNotSetToSetupPose", true}})});
    host.advance(100);
    EXPECT_NEAR(placeOf(*skeleton).x, -25, kClose);
}

TEST_F(KWSkeletonTest, AnUnlistedStatePrevailsAndThenTheFirstListed) {
    const auto skeleton =
        add({.animationStates = {{"A", {{"right"}}}, {"B", {{"left"}}}, {"C", {{"down"}}}},
             .zIndex = {"B", "A"}});
    skeleton->setAnimationByName("left");
    skeleton->setAnimationByName("right");
    skeleton->update(0.25);
    // Both states play, but B stands first in zIndex and hides A, which alone would give 25.
    EXPECT_EQ(placeOf(*skeleton), (Vec2{-25, 0}));
    skeleton->setAnimationByName("down");
    skeleton->update(0.25);
    // C is missing from zIndex and so goes on top of both. Its keys leave x out, which counts as 0
    // and wipes out B's shift.
    EXPECT_EQ(placeOf(*skeleton), (Vec2{0, 100}));
    // A kept its own time while hidden: two updates of 0.25.
    EXPECT_EQ(skeleton->getCurrentAnimationData("A")->time, 0.5);
    EXPECT_THROW(skeleton->setAnimationByName("up"), Error);
}

TEST_F(KWSkeletonTest, RemovalStopsItEvenFromItsOwnCallback) {
    std::vector<std::string> log;
    const SkeletonStateParams state = {
        .animations = {"right"},
        .onEnd = [&](KWSkeleton&, const TrackEntry&, int track) { log.push_back(concat(track)); },
        .onComplete = [](KWSkeleton& skeleton, const TrackEntry&, int,
                         int) { skeleton.removeSelf(); }};
    // Held weakly, because the skeleton removes itself during the advance and a strong reference
    // would keep it alive.
    const Weak<KWSkeleton> skeleton =
        add({.animationStates = {{"general", state}},
             .gameObject = {.callbacks = {.onStop = [&](KWSkeleton&) { log.push_back("stop"); }}}});
    skeleton->gameObject_start();
    skeleton->setAnimationByName("right", true, 2);
    host.advance(1100);
    // The first loop completes at 1000 ms. Removal then ends track 2 before it reports the stop,
    // each once.
    EXPECT_THAT(log, ElementsAre("2", "stop"));
    EXPECT_TRUE(isAsleep());
}

TEST_F(KWSkeletonTest, SkeletonsOfOneFileShareItsData) {
    EXPECT_EQ(add()->data(), add()->data());
}

}  // namespace
}  // namespace kw::test
