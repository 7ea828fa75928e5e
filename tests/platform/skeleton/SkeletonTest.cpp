/*
 * Checks that skeleton files are parsed, posed and animated as written, and that broken ones are
 * refused with a useful message. Most tests share one small file, loaded at half size, whose bones
 * and animations are chosen so that poses can be worked out by hand. play() takes the state, the
 * skeleton and its pictures through one frame, while the fixture's listeners log what the state
 * reports. The tests then compare the pose, the children and the log.
 */
#include "platform/base/Format.h"
#include "platform/scene/Shapes.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr double kClose = 1e-3;

// The refusal test edits this text by searching for exact pieces of it, and takes the first match,
// so spacing and order matter here. Lengths are halved on loading: the arm's 60 becomes 30, and a
// shift of 200 becomes 100.
constexpr const char* kFile = R"({
  "bones": [
    {"name": "root", "x": 20, "rotation": 90, "scaleX": 2},
    {"name": "arm", "parent": "root", "x": 60}
  ],
  "slots": [
    {"name": "back", "bone": "root"},
    {"name": "hand", "bone": "arm", "attachment": "open", "color": "00ff0080"}
  ],
  "skins": {"default": {
    "back": {"cape": {"width": 8, "height": 8}},
    "hand": {"open": {"x": 10, "width": 40, "height": 20, "scaleY": -1}}
  }},
  "events": {"step": {"int": 7}},
  "animations": {
    "walk": {
      "bones": {"arm": {"translate": [{"time": 0}, {"time": 1, "y": 200}]}},
      "events": [{"time": 0, "name": "step"}, {"time": 0.75, "name": "step", "int": 8}]
    },
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 40}, {"time": 1, "angle": 40}]}}},
    "dress": {
      "bones": {"arm": {
        "translate": [{"time": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "y": 200}],
        "rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 30}],
        "scale": [{"time": 0.25, "x": 3, "curve": "stepped"}, {"time": 1, "x": 5}]
      }},
      "slots": {
        "back": {"attachment": [{"time": 0.5, "name": "cape"}, {"time": 1, "name": null}]},
        "hand": {"color": [{"time": 0, "color": "00000000"}, {"time": 1, "color": "ffffffff"}]}
      }
    }
  }
})";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        const auto noting = [this](std::string what) {
            return [this, what](const TrackEntry& entry, int) {
                log.push_back(what + entry.animation->name);
            };
        };
        state.started.listen(noting("start "));
        state.ended.listen(noting("end "));
        state.completed.listen(
            [this](const TrackEntry&, int, int plays) { log.push_back(concat("plays ", plays)); });
        state.eventPassed.listen([this](const TrackEntry&, int, const AnimationEvent& event) {
            log.push_back(concat(event.name, " ", event.intValue));
        });
    }

    // The order counts: update() moves the clock and reports events, apply() writes the pose for
    // that time, and only then can the pictures be placed from it.
    void play(double seconds) {
        state.update(seconds);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    // Bones keep the order of the file, where the arm is second.
    const Placement& arm() const { return skeleton.pose().bones[1]; }

    // Declared before its users, as members are built in this order: mixes and skeleton need data,
    // and state needs mixes.
    Ref<const SkeletonData> data = SkeletonData::parse(kFile, 0.5);
    Ref<MixTable> mixes = make<MixTable>(data);
    Skeleton skeleton{data,
                      [](const Attachment&) { return make<Rect>({.width = 5, .height = 5}); }};
    AnimationState state{mixes};
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, ALoopOfNextToNoLengthPlaysOnce) {
    const auto blip = SkeletonData::parse(R"({"bones": [{"name": "root"}], "animations":
        {"blip": {"bones": {"root": {"rotate": [{"time": 0.000001}]}}}}})");
    AnimationState looping(make<MixTable>(blip));
    looping.setAnimationByName(0, "blip", true);
    // One second holds a million rounds of this animation, and counting or reporting them all
    // would stall the frame.
    looping.update(1);
    EXPECT_EQ(looping.getCurrent(0)->completedPlays(), 1);
}

TEST_F(SkeletonTest, PlacesSizesAndColoursAPictureThroughItsBones) {
    skeleton.updateWorldTransform();
    // The "back" slot has no attachment in the setup pose, so the hand is the only child.
    ASSERT_EQ(skeleton.numChildren(), 1);
    const auto& hand = dynamic_cast<Rect&>(*skeleton.childAt(1));
    EXPECT_NEAR(hand.x, 10, kClose);
    // The root sits at (10, 0), turned by 90 degrees and doubled along its x axis. The arm's 30
    // and the picture's 5 along that axis thus become 60 + 10 downwards.
    EXPECT_NEAR(hand.y, 70, kClose);
    // The 40 by 20 attachment is 20 by 10 after halving, so the 5 by 5 picture is scaled by 4 and
    // 2. The root doubles the first, and the file's scaleY flips the second.
    EXPECT_EQ(std::tie(hand.rotation, hand.xScale, hand.yScale), std::tuple(90, 8, -2));
    // The slot's alpha goes to the node, and the fill stays opaque.
    EXPECT_EQ(hand.fillColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(hand.alpha, 128.0 / 255);
}

TEST_F(SkeletonTest, TimelinesFollowTheirCurvesAndKeepTheDrawingOrder) {
    state.setAnimationByName(0, "dress", false);
    play(0);
    const auto hand = skeleton.childAt(1);
    // The first scale key is at 0.25, so until then the setup value holds.
    EXPECT_EQ(arm().scale.x, 1);

    play(0.5);
    // The curve eases in: half of the time gives 0.31536 of the 100.
    EXPECT_NEAR(arm().position.y, 31.536, kClose);
    EXPECT_EQ(arm().position.x, 30);
    // From 350 to 30 the short way is 40 degrees forwards. The angle passes 360 without wrapping.
    EXPECT_EQ(arm().rotation, 370);
    // A stepped key holds its 3 until the next key, with no blend towards 5.
    EXPECT_EQ(arm().scale, (Vec2{3, 1}));
    EXPECT_EQ(hand->alpha, 0.5);
    // The cape has appeared in the "back" slot, which is drawn first, so the hand moves up to
    // second place.
    EXPECT_EQ(skeleton.positionOf(*hand), 2);

    play(5);
    EXPECT_EQ(arm().scale.x, 5);
    // The null name at the end has taken the cape away again.
    EXPECT_EQ(skeleton.numChildren(), 1);
    EXPECT_THAT(log, ElementsAre("start dress", "plays 1", "end dress"));
    EXPECT_TRUE(state.isEmpty());
}

TEST_F(SkeletonTest, ALoopReportsEveryEventOnceHoweverLongTheSteps) {
    state.setAnimationByName(0, "walk", true);
    // The second step of zero must not repeat the event at 0. The last one runs from 0.75 to 2.25,
    // across two ends of the one second loop, and leaves the arm a quarter of the way into the
    // third round.
    for (const double seconds : {0.0, 0.0, 0.75, 1.5})
        play(seconds);
    EXPECT_THAT(log, ElementsAre("start walk", "step 7", "step 8", "plays 1", "step 7", "step 8",
                                 "plays 2", "step 7"));
    EXPECT_EQ(arm().position.y, 25);
}

TEST_F(SkeletonTest, AQueuedAnimationStartsItsMixEarlyWhateverTheFrameRate) {
    mixes->setMix("walk", "spin", 0.5);
    for (const int frames : {1, 24}) {
        skeleton.setToSetupPose();
        state.clearTracks();
        state.addAnimationByName(0, "walk", false);
        state.addAnimationByName(0, "spin", false);
        for (int frame = 0; frame < frames; ++frame)
            play(0.75 / frames);
        // The mix of 0.5 pulls the start of "spin" forward from 1 to 0.5. A single frame of 0.75
        // jumps over that moment, so the 0.25 left over must be carried into the new animation.
        EXPECT_NEAR(state.getCurrent(0)->time, 0.25, kClose);
        // Halfway through the mix, so half of the 40 degrees. "spin" has no translate keys, which
        // is why the arm's y still follows "walk" in full.
        EXPECT_NEAR(arm().rotation, 20, kClose);
        EXPECT_NEAR(arm().position.y, 75, kClose);
    }
}

TEST_F(SkeletonTest, AnAnimationThatMakesWayBetweenFramesStillReachesItsEnd) {
    state.addAnimationByName(0, "walk", false);
    state.addAnimationByName(0, "spin", false);
    play(0.5);
    play(0.75);
    // No frame falls on the end of "walk" at 1. Its last pose must be applied all the same, or the
    // arm would stay at the 50 of the frame before.
    EXPECT_EQ(arm().position.y, 100);
    EXPECT_THAT(log,
                ElementsAre("start walk", "step 7", "step 8", "plays 1", "end walk", "start spin"));
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationThatItHearsOf) {
    // Runs after the fixture's own listener, so "plays 1" is logged before the replacement.
    state.completed.listen(
        [this](const TrackEntry&, int, int) { state.setAnimationByName(0, "walk", true); });
    state.setAnimationByName(0, "spin", false);
    play(1);
    EXPECT_THAT(log, ElementsAre("start spin", "plays 1", "end spin", "start walk"));
    EXPECT_EQ(state.getCurrent(0)->animation->name, "walk");
}

TEST_F(SkeletonTest, ARefusedFileNamesTheCulprit) {
    const struct {
        std::string from, to, culprit, place;
    } edits[] = {
        {R"("parent": "root")", R"("parent": "leg")", "leg", "arm"},
        {R"("name": "arm")", R"("name": "root")", "repeated", "root"},
        {R"("bone": "arm")", R"("bone": "wing")", "wing", "hand"},
        {R"("attachment": "open")", R"("attachment": "shut")", "shut", "attachment"},
        {R"("name": "cape")", R"("name": "coat")", "coat", "dress"},
        {R"("name": "step")", R"("name": "hop")", "hop", "walk"},
        {R"("time": 0.25)", R"("time": 2)", "out of order", "dress"},
        {"00ff0080", "00ff00", "00ff00", "hand"},
        {"0.42", "1.42", "curve", "dress"},
        {R"("width": 8, )", "", "width", "cape"},
    };
    for (const auto& edit : edits) {
        std::string text = kFile;
        // Throws if the piece is no longer in the file, so an edit cannot silently do nothing.
        text.replace(text.find(edit.from), edit.from.size(), edit.to);
        EXPECT_THAT([&] { SkeletonData::parse(text); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(edit.culprit), HasSubstr(edit.place))));
    }
    EXPECT_THAT([] { SkeletonData::read("none.json"); },
                ThrowsMessage<Error>(HasSubstr("none.json")));
}

}  // namespace
}  // namespace kw::test
