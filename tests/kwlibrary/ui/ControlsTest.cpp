/*
 * Drives a radio group, a tab view and a cooldown button through taps, direct calls and simulated
 * time. Callbacks write to one shared log, so its order shows which callback ran first, and a test
 * must empty or read the log before the next step to tell the steps apart. The cooldown tests also
 * read the position of the fill, which shows how much of the delay has passed.
 */
#include "kwlibrary/ui/KWRadioButtons.h"
#include "kwlibrary/ui/KWTabView.h"
#include "kwlibrary/ui/KWTimedButton.h"
#include "platform/scene/Stage.h"
#include "support/kwlibrary/LibraryTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ControlsTest : public LibraryTest {
protected:
    static ButtonStyle plain(double width = 60) {
        return {.width = width, .height = 30, .shape = ButtonShape{}};
    }
    // The name is captured by value because the callback runs long after the parameter is gone.
    KWStyle::ButtonParams look(std::string name) {
        return {.style = plain(), .onRelease = [this, name] { log.push_back(name); }};
    }
    void tap(const Node& node) { host.tap(node.contentBounds().center()); }
    // Taking the log also empties it, so the next expectation sees only what happened since.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Ref<KWTimedButton> timedButton(Vec2 orientation = {0, -1}) {
        const auto fill = [] { return make<Rect>({.width = 60, .height = 40}); };
        return stage().root().add<KWTimedButton>({.enabledButtonParams = look("enabled"),
                                                  .disabledButtonParams = look("disabled"),
                                                  .fillImage = {.builder = fill},
                                                  .fillMask = "assets/ContentGame/select_light.png",
                                                  .orientation = orientation});
    }

    std::vector<std::string> log;
};

TEST_F(ControlsTest, ATouchMovesTheRadioSelectionButNeverClearsIt) {
    const RadioButtonsParams::Choice choice = {look("own selected"), look("own unselected")};
    const auto radio = stage().root().add<KWRadioButtons>(
        {.buttonsParams = {choice, choice, choice},
         .onSelectButton = [&](StateButton&, int i) { log.push_back(concat("select ", i)); },
         .onDeselectButton = [&](StateButton&, int i) { log.push_back(concat("deselect ", i)); }});

    // The first button is selected from the start, hence "deselect 1". The released button's own
    // callback comes after both group callbacks.
    host.tap({200, 0});
    EXPECT_THAT(takeLog(), ElementsAre("deselect 1", "select 3", "own unselected"));
    host.tap({200, 0});
    EXPECT_THAT(takeLog(), ElementsAre("own selected"));
    // The vector counts from 0 and the callbacks from 1, so buttons()[2] is button 3. Selecting it
    // again from code reports both events, unlike a tap on it.
    radio->selectButton(*radio->buttons()[2]);
    EXPECT_THAT(takeLog(), ElementsAre("deselect 3", "select 3"));

    // A refused index leaves the selection as it was.
    EXPECT_THROW(radio->selectButton(4), Error);
    EXPECT_EQ(radio->selectedButtonsCount(), 1);
    radio->deselectAllButtons();
    EXPECT_EQ(radio->selectedButtonsCount(), 0);
}

TEST_F(ControlsTest, TabsLineUpAndSwitchOnlyToAContent) {
    const auto tab = [](double width) {
        return TabSpec{.defaultStyle = plain(width), .selectedStyle = plain(width)};
    };
    // The content is asked whether it is removed while the callback runs, so " too late" would
    // show a callback that came after the removal.
    const auto noting = [this](std::string what) {
        return [this, what](KWTabView&, Node& content) {
            log.push_back(concat(what, content.width(), content.isRemoved() ? " too late" : ""));
        };
    };
    const auto view = stage().root().add<KWTabView>(
        {.contentViewParams = {.y = 40},
         .buttons = {tab(80), tab(90), tab(100)},
         .buttonOffset = {5, 0},
         .contentCallback =
             [](int index) {
                 return index == 3 ? nullptr : make<Rect>({.width = 1.0 * index, .height = 10});
             },
         .callbacks = {noting("insert "), noting("remove ")}});
    const auto& tabs = view->buttons();
    // Each tab starts 5 after the one before: 80 + 5 = 85, 85 + 90 = 175, and 175 + 5 = 180 for
    // the third.
    EXPECT_EQ(tabs[1]->contentBounds(), (Bounds{85, 0, 175, 30}));
    EXPECT_EQ(tabs[2]->x, 180);
    EXPECT_THAT(takeLog(), ElementsAre("insert 1"));

    // Tab 1 is already open and tab 3 gets a null content, so neither tap may call back or change
    // the selection.
    tap(*tabs[0]);
    tap(*tabs[2]);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(tabs[0]->currentState(), Value(true));

    tap(*tabs[1]);
    EXPECT_THAT(log, ElementsAre("remove 1", "insert 2"));
    EXPECT_EQ(view->getContent()->contentBounds(), (Bounds{0, 40, 2, 50}));
    EXPECT_EQ(view->contentView().numChildren(), 1);
    EXPECT_EQ(tabs[0]->currentState(), Value(false));
    // The selected tab becomes the last child of its group, so child order and the order in
    // buttons() differ after a switch.
    EXPECT_EQ(view->buttonView().children().back(), tabs[1]);
}

TEST_F(ControlsTest, ACooldownSweepsTheFillAndThenEnablesTheButton) {
    const auto timed = timedButton();
    timed->delay();
    EXPECT_EQ(timed->fillImage().position(), (Vec2{0, -10}));
    EXPECT_TRUE(timed->fillGroup().isVisible);

    // The fill covers its 40 units in 1000 ms, so 400 ms take it from -10 to -26. The second
    // delay() does not restart it, and the 5000 ms spent paused do not count. After 550 ms more
    // the total is 950 and the button still refuses; 50 ms later it is enabled.
    host.advance(400);
    timed->delay();
    timed->pause();
    host.advance(5000);
    EXPECT_NEAR(timed->fillImage().y, -26, 1e-6);
    timed->resume();
    host.advance(550);
    tap(timed->button());
    host.advance(50);
    tap(timed->button());
    EXPECT_THAT(log, ElementsAre("disabled", "enabled"));
    EXPECT_FALSE(timed->fillGroup().isVisible);
}

TEST_F(ControlsTest, ACooldownIsNotEndedByAnEarlierOneNorAfterAStop) {
    const auto timed = timedButton({1, 0});
    timed->delay();
    // The first cooldown would have ended 100 ms into the second one. Halfway through the second,
    // the fill has gone from -60 to -30, and stop() leaves it there with the button disabled.
    host.advance(900);
    timed->restore();
    timed->delay();
    EXPECT_EQ(timed->fillImage().position(), (Vec2{-60, -50}));
    host.advance(500);
    timed->stop();
    host.advance(5000);
    EXPECT_EQ(timed->state(), KWTimedButton::State::kStateDisabled);
    EXPECT_NEAR(timed->fillImage().x, -30, 1e-6);
}

}  // namespace
}  // namespace kw::test
