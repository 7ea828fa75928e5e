/*
 * Puts the buttons of widget::newButton through simulated touches and checks their callbacks,
 * their geometry and the errors for incomplete options. The fixture builds two kinds from the
 * atlas: a two-frame button centred on kInside, which is shown at once, and the options for a
 * nine-slice one, which a test passes to newButton() itself. Touches go through the host to the
 * stage, which gives a pressed button the focus, so it goes on hearing a finger that has left it.
 * Callbacks made by note() write to a list that lasts for the whole test.
 */
#include "kwlibrary/core/KWUtil.h"
#include "kwlibrary/widgetLibrary/Button.h"
#include "support/kwlibrary/StyleTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two-frame button spans 60 to 140 across, so 300 is well clear of it at the same height.
constexpr Vec2 kInside = {100, 100};
constexpr Vec2 kOutside = {300, 100};
constexpr Color kRed = {1, 0, 0};
constexpr Color kBlue = {0, 0, 1};

class ButtonTest : public StyleTest {
protected:
    Ref<ImageSheet> sheet() const {
        return newImageSheet(atlas.imageSheet, atlas.sheetInfo).imageSheet;
    }

    /// A two-frame button of 80 x 40 around `kInside`.
    Ref<Button> twoFrames(ButtonOptions options = {}) const {
        // These fields replace whatever the caller set, while the rest of the options pass through
        // untouched.
        options.x = kInside.x;
        options.y = kInside.y;
        options.sheet = sheet();
        options.defaultFrame = frameNumber("up");
        options.overFrame = frameNumber("down");
        return show(widget::newButton(options));
    }

    /// Corners and edges of 10 x 10, but for the bottom row, which is 20 high.
    ButtonOptions nineSlices(double width, double height) const {
        // The frames are listed row by row from the top, so the fifth is the middle. It alone has
        // a second frame for the pressed state, and only the last row is tall.
        const PerState<int> small = {frameNumber("small")};
        const PerState<int> middle = {frameNumber("small"), frameNumber("tile")};
        const PerState<int> tall = {frameNumber("tall")};
        return {.width = width,
                .height = height,
                .sheet = sheet(),
                .nineSliceFrames = {{small, small, small, small, middle, small, tall, tall, tall}}};
    }

    ButtonCallback note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_F(ButtonTest, FollowsTheFingerOutAndBackAndReleasesOnce) {
    const auto button = twoFrames({.labelColor = {kRed, kBlue},
                                   .labelScale = {{1, 1}, Vec2{0.9, 0.8}},
                                   .onPress = note("press"),
                                   .onRelease =
                                       [&](const ButtonEvent& event) {
                                           EXPECT_EQ(event.target, event.button);
                                           // The button comes up after onRelease has run, so the
                                           // callback still finds it pressed.
                                           EXPECT_EQ(event.button->state(), ButtonState::Over);
                                           calls.push_back("release");
                                       },
                                   .onDrag =
                                       [&](const ButtonEvent& event) {
                                           calls.push_back(event.withinBounds ? "in" : "out");
                                       }});
    const Node& look = *button->childAt(1);

    const TouchId id = host.touchDown(kInside);
    EXPECT_EQ(frameOf(look), "down");
    EXPECT_EQ(button->label()->fillColor(), kBlue);
    EXPECT_EQ(button->label()->yScale, 0.8);
    // The focus is what brings the move to kOutside to the button, which is how it can show its
    // resting frame and report "out".
    EXPECT_EQ(stage().focus(id), button.get());
    host.touchMove(kOutside);
    EXPECT_EQ(frameOf(look), "up");
    EXPECT_EQ(button->label()->fillColor(), kRed);
    host.touchMove(kInside);
    EXPECT_EQ(frameOf(look), "down");
    host.touchUp(kInside);
    EXPECT_EQ(frameOf(look), "up");
    EXPECT_THAT(calls, ElementsAre("press", "out", "in", "release"));
}

TEST_F(ButtonTest, ReleasesOnlyATouchThatBeganOnItAndEndsOrIsCancelledWithin) {
    twoFrames({.onRelease = note("release")});
    host.drag(kInside, kOutside);
    host.drag(kOutside, kInside);
    EXPECT_THAT(calls, IsEmpty());

    // Somebody takes the focus away, so the button never sees its own touch end.
    host.touchDown(kInside);
    host.touchMove(kOutside);
    // Without the focus the button misses the end of this touch. The drag that follows ends on it
    // but began elsewhere, and must not pass for the end of the lost one.
    stage().releaseFocus();
    host.touchUp(kOutside);
    host.drag(kOutside, kInside);
    EXPECT_THAT(calls, IsEmpty());

    host.touchDown(kInside);
    // A touch that is cancelled within the button counts as a release here.
    host.touchCancel(kInside);
    EXPECT_THAT(calls, ElementsAre("release"));
}

TEST_F(ButtonTest, OnEventHearsEveryPhaseUnlessItHasRivals) {
    std::vector<TouchPhase> phases;
    const auto onEvent = [&](const ButtonEvent& event) { phases.push_back(event.phase); };
    // Beside onEvent, onDrag stays silent: the move below reaches phases only, and calls is still
    // empty at the end. Lifting the finger outside arrives as Cancelled instead of Ended.
    twoFrames({.onDrag = note("drag"), .onEvent = onEvent});
    host.tap(kInside);
    host.touchDown(kInside);
    host.touchMove(kOutside);
    host.touchUp(kOutside);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                    TouchPhase::Moved, TouchPhase::Cancelled));

    phases.clear();
    // This button covers the first one and takes the tap. With onRelease and onEvent both set,
    // neither is called.
    twoFrames({.onRelease = note("release"), .onEvent = onEvent});
    host.tap(kInside);
    EXPECT_THAT(phases, IsEmpty());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ButtonTest, DisabledWhilePressedItComesUpWithoutACallAndSwallowsTouches) {
    // Lies exactly under the second button, so a touch that a disabled button let through would be
    // logged as "beneath".
    twoFrames({.onRelease = note("beneath")});
    const auto button = twoFrames({.onRelease = note("release")});
    host.touchDown(kInside);
    // The finger is still down: lifting it must reset the look without calling onRelease.
    button->setEnabled(false);
    host.touchUp(kInside);
    EXPECT_EQ(button->state(), ButtonState::Default);
    host.tap(kInside);
    EXPECT_THAT(calls, IsEmpty());

    button->setEnabled(true);
    host.tap(kInside);
    EXPECT_THAT(calls, ElementsAre("release"));
}

TEST_F(ButtonTest, ACallbackMayDestroyItsScreenOrFail) {
    for (const auto slot : {&ButtonOptions::onPress, &ButtonOptions::onRelease}) {
        auto screen = show(make<Group>());
        ButtonOptions options;
        // Removing the screen takes the button away in the middle of its own callback. In the
        // onPress round the finger is lifted only after that.
        options.*slot = [&screen] { removeNode(screen); };
        // A weak pointer keeps the test from holding the button alive, so it expires only if
        // nothing else, the stage's focus included, still owns it.
        const std::weak_ptr<Button> button = screen->insert(twoFrames(options));
        const TouchId id = host.touchDown(kInside);
        host.touchUp(kInside);
        host.advanceFrames();
        EXPECT_EQ(stage().focus(id), nullptr);
        EXPECT_TRUE(button.expired());
    }

    // The failure ends up among the errors that takeErrors() returns, and the button must reach
    // its resting state all the same.
    const auto button = twoFrames({.onRelease = [] { fail("broken"); }});
    host.tap(kInside);
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
    EXPECT_EQ(button->state(), ButtonState::Default);
}

TEST_F(ButtonTest, CanBeMadeToLetGo) {
    const auto button = twoFrames({.onRelease = note("release")});
    const TouchId id = host.touchDown(kInside);
    button->loseFocus();
    EXPECT_EQ(stage().focus(id), nullptr);
    host.touchUp(kInside);
    EXPECT_THAT(calls, IsEmpty());

    host.touchDown(kInside);
    // Despite its name, this brings the button up: the state is Default although the finger has
    // not been lifted.
    depressButton(*button);
    EXPECT_EQ(button->state(), ButtonState::Default);
}

TEST_F(ButtonTest, IsPlacedByItsCentreAndFilledFromItsCorner) {
    // The 500 by 500 has no effect: the frames make it 80 by 40 around (100, 100).
    const auto button = twoFrames({.width = 500, .height = 500});
    EXPECT_THAT(button->contentBounds(), isBox(60, 80, 140, 120));
    // Children count from the button's corner at (60, 80), so a centre of (5, 5) lands on (65,
    // 85).
    const auto dot = button->add<Rect>({.x = 5, .y = 5, .width = 2, .height = 2});
    EXPECT_THAT(dot->contentBounds(), isBox(64, 84, 66, 86));

    auto options = nineSlices(60, 50);
    // A left and a top win over x: the box starts at 7, not around 400.
    options.x = 400;
    options.left = 7;
    options.top = 9;
    EXPECT_THAT(widget::newButton(options)->contentBounds(), isBox(7, 9, 67, 59));
}

TEST_F(ButtonTest, KeepsItsLabelAlignedAsTheTextChanges) {
    const auto left = twoFrames({.labelXOffset = 2, .labelAlign = TextAlign::Left});
    const auto right = twoFrames({.labelYOffset = -3, .labelAlign = TextAlign::Right});
    for (const char* text : {"x", "Longer"}) {
        left->setLabel(text);
        right->setLabel(text);
        EXPECT_EQ(left->getLabel(), text);
        // The margin is 10: on the left 10 plus the offset of 2 gives 12, on the right 80 less 10
        // gives 70. Half the height of 40 less 3 gives 17.
        EXPECT_DOUBLE_EQ(left->label()->boundsInParent().xMin, 12);
        EXPECT_DOUBLE_EQ(right->label()->boundsInParent().xMax, 70);
        EXPECT_EQ(right->label()->y, 17);
    }
    // Corner rows of 10 and 20 need a height of 30, so the label sits at 15 although only 20 was
    // asked for.
    EXPECT_EQ(widget::newButton(nineSlices(60, 20))->label()->position(), (Vec2{30, 15}));
}

TEST_F(ButtonTest, ExtraContentWidensItAndFollowsTheState) {
    const auto rest = make<Rect>({.width = 120, .height = 10});
    const auto pressed = make<Rect>({.width = 10, .height = 10});
    twoFrames({.extraContent = {{{rest}, ExtraContent{pressed, 4, 6}}}, .onRelease = note("up")});
    EXPECT_FALSE(pressed->isVisible);
    EXPECT_EQ(pressed->contentBounds().center(), (Vec2{104, 106}));

    // 155 lies past the frames' edge at 140 but on the resting content, which reaches 160. That
    // content is hidden during the press, yet the release there still counts.
    host.touchDown({155, 100});
    EXPECT_FALSE(rest->isVisible);
    EXPECT_TRUE(pressed->isVisible);
    host.touchUp({155, 100});
    EXPECT_TRUE(rest->isVisible);
    EXPECT_THAT(calls, ElementsAre("up"));
}

TEST_F(ButtonTest, NineSlicesTileTheButtonInBothStatesThoughTheCornersDiffer) {
    const auto button = show(widget::newButton(nineSlices(60, 50)));
    // The children go by column, unlike the frames: left corners and edge first, then the right
    // ones, then top, middle and bottom.
    const auto piece = [&](int position) { return button->childAt(position)->boundsInParent(); };
    // The first round measures the button at rest, the second after the touch at the end of the
    // first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(piece(2), isBox(0, 10, 10, 30));
        EXPECT_THAT(piece(6), isBox(50, 30, 60, 50));
        EXPECT_THAT(piece(7), isBox(10, 0, 50, 10));
        EXPECT_THAT(piece(8), isBox(10, 10, 50, 30));
        EXPECT_THAT(piece(9), isBox(10, 30, 50, 50));
        host.touchDown({30, 25});
    }
    EXPECT_EQ(frameOf(*button->childAt(8)), "tile");
}

TEST_F(ButtonTest, NineSlicesDropTheMiddleThatDoesNotFit) {
    const auto visiblePieces = [&](double width, double height) {
        const auto button = widget::newButton(nineSlices(width, height));
        int count = 0;
        for (int position = 1; position <= 9; ++position) {
            count += button->childAt(position)->isVisible;
        }
        // Corners are never squeezed: two columns of 10 make at least 20, and rows of 10 and 20 at
        // least 30.
        EXPECT_EQ(button->childAt(6)->boundsInParent().xMax, std::max(width, 20.0));
        EXPECT_EQ(button->childAt(6)->boundsInParent().yMax, std::max(height, 30.0));
        return count;
    };
    // A width of 20 leaves nothing between the corners, so the three pieces of the middle column
    // go. At 5 by 5 the middle row goes too and four corners remain.
    EXPECT_EQ(visiblePieces(20, 50), 6);
    EXPECT_EQ(visiblePieces(60, 25), 6);
    EXPECT_EQ(visiblePieces(5, 5), 4);
}

TEST_F(ButtonTest, AShapeAnswersItsExtraContentButReleasesOnlyWithinItself) {
    const auto button = show(widget::newButton(
        {.shape = {{.shape = "Circle", .radius = 20, .fillColor = {{kRed, kBlue}}}},
         .extraContent = {{{make<Rect>({.width = 20, .height = 20}), 40, 0}}},
         .onRelease = note("release")}));
    const auto& circle = dynamic_cast<Circle&>(*button->childAt(1));
    EXPECT_THAT(circle.contentBounds(), isBox(0, 0, 40, 40));

    // The extra square is centred 40 to the right of the circle's centre at (20, 20). It takes the
    // press and changes the colour, but a release at 60 lies outside the circle's edge at 40.
    host.touchDown({60, 20});
    EXPECT_EQ(circle.fillColor(), kBlue);
    host.touchUp({60, 20});
    EXPECT_EQ(circle.fillColor(), kRed);
    EXPECT_THAT(calls, IsEmpty());
    host.tap({20, 20});
    EXPECT_THAT(calls, ElementsAre("release"));
}

TEST_F(ButtonTest, ImageFilesTextAloneAndNoLookAtAll) {
    writeResourcePicture("key.png", 8, 8);
    const auto files =
        show(widget::newButton({.width = 44, .height = 44, .defaultFile = "key.png"}));
    EXPECT_THAT(files->contentBounds(), isBox(0, 0, 44, 44));
    // With defaultFile alone there is still a separate picture for the pressed state, hidden until
    // a touch.
    EXPECT_FALSE(files->childAt(2)->isVisible);
    host.touchDown({20, 20});
    EXPECT_FALSE(files->childAt(1)->isVisible);
    EXPECT_TRUE(files->childAt(2)->isVisible);

    const auto text = widget::newButton({.label = "Go", .textOnly = true});
    EXPECT_EQ(text->numChildren(), 1);
    EXPECT_EQ(text->label()->boundsInParent().xMin, 0);

    // Without textOnly a label needs some look to go with it; otherwise no child is made, and
    // setLabel() must cope with that.
    const auto nothing = widget::newButton({.label = "Go"});
    nothing->setLabel("Still nothing");
    EXPECT_EQ(nothing->numChildren(), 0);
}

TEST_F(ButtonTest, RefusesHalfALook) {
    const auto slices = nineSlices(1, 1).nineSliceFrames;
    // The cases with slices add one option at a time, so each meets the next check in turn: width,
    // height, then the sheet.
    const std::pair<ButtonOptions, const char*> cases[] = {
        {{.nineSliceFrames = slices}, "width"},
        {{.width = 1, .nineSliceFrames = slices}, "height"},
        {{.width = 1, .height = 1, .nineSliceFrames = slices},
         "9 piece frame or default/over frame definition"},
        {{.defaultFrame = 1}, "sheet definition"},
        {{.sheet = sheet(), .overFrame = 1}, "defaultFrame definition"},
        {{.overFile = "key.png"}, "defaultFile definition"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(failureOf([&] { widget::newButton(entry.first); }),
                  concat("ERROR: widget.newButton: ", entry.second, " expected, got nil"));
    }
}

}  // namespace
}  // namespace kw::test
