/*
 * Types into text boxes through the host and compares the resulting text and events. The fixture's
 * open logs a box's events as words, while a tap or setKeyboardFocus decides which box gets the
 * typing. Tests type "lost" where no box may receive it.
 */
#include "platform/input/Input.h"
#include "platform/native/TextBox.h"
#include "platform/time/EventLoop.h"
#include "support/platform/Dialogs.h"
#include "support/platform/EngineTest.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;

class TextBoxTest : public EngineTest {
protected:
    Ref<TextBox> open(const TextBoxDef& def) {
        auto box = newTextBox(def);
        box->userInput.listen([this](const EditEvent& event) {
            // Indexed by the phase's number, so the order must match that of EditPhase.
            constexpr const char* kPhases[] = {"began ", "editing ", "submitted ", "ended "};
            events.push_back(kPhases[static_cast<int>(event.phase)] + event.text);
        });
        return box;
    }

    void press(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            host.pressKey(key);
        }
    }

    std::vector<std::string> events;
};

TEST_F(TextBoxTest, ReportsEachPhaseAndKeepsItsKeysFromTheGame) {
    int gameKeys = 0;
    input().key.listen([&](const KeyEvent&) { return ++gameKeys > 0; });
    open({.x = 100, .y = 100, .isMultiline = false});
    open({.x = 100, .y = 200, .text = "b"});
    open({.x = 100, .y = 300, .isEditable = false});

    host.type("lost");
    host.tap({100, 300});
    host.tap({100, 100});
    // The one-line box drops the typed line break, and delete at the end changes nothing, so one
    // edit is reported before Enter submits.
    host.type("a\n");
    press({"delete", "enter"});
    host.tap({140, 200});
    press({"enter", "back"});
    host.type("lost");
    EXPECT_THAT(events, ElementsAre("began ", "editing a", "submitted a", "ended a", "began b",
                                    "editing b\n", "ended b\n"));
    EXPECT_EQ(gameKeys, 0);
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt);
}

TEST_F(TextBoxTest, EditsByWholeCharacters) {
    const auto box = open({.text = "é€😀z"});
    setKeyboardFocus(box.get());
    // The caret starts at the end. Backspace before z takes the whole emoji, left passes the euro
    // sign, and the dash makes é-€z. At the start, backspace does nothing and delete takes é.
    press({"left", "backspace", "left"});
    host.type("-");
    press({"home", "backspace", "delete", "end", "right"});
    host.type("!");
    EXPECT_EQ(box->text(), "-€z!");

    // Broken UTF-8 is dropped: a euro sign without its last byte, an overlong zero and a
    // surrogate. The b needs its own literal, or the hex escape would swallow it.
    box->setText(std::string("a€").substr(0, 3) +
                 "\xc0\x80\xed\xa0\x80"
                 "b");
    EXPECT_EQ(box->text(), "ab");
}

TEST_F(TextBoxTest, TheCaretFollowsTouchesAndArrowsAcrossWrappedLines) {
    const auto box = open({.x = 100, .y = 100, .width = 60, .height = 80, .text = "mmm mmm\nmmm"});
    // The box spans 70 to 130 across and 60 to 140 down, so this is its top left corner. Down from
    // before the 1 then reaches a line made by wrapping.
    host.tap({72, 62});
    host.type("1");
    press({"left", "down"});
    host.type("2");
    host.tap({128, 138});
    host.type("3");
    EXPECT_EQ(box->text(), "1mmm 2mmm\nmmm3");
}

TEST_F(TextBoxTest, LongTextStaysInsideTheBoxWhereverTheCaretIs) {
    for (const bool isMultiline : {false, true}) {
        const auto box = open({.height = 40, .isMultiline = isMultiline});
        const Bounds frame = box->contentBounds();
        setKeyboardFocus(box.get());
        host.type("some words and then " + std::string(40, 'w'));
        // The text has 20 + 40 = 60 characters, one for each step left.
        for (int step = 0; step < 60; ++step) {
            ASSERT_EQ(box->contentBounds(), frame) << step;
            press({"left"});
        }
    }
}

TEST_F(TextBoxTest, AListenerMayRemoveItsBox) {
    for (const EditPhase phase : {EditPhase::Began, EditPhase::Editing, EditPhase::Submitted}) {
        TextBox* box = open({.x = 100, .y = 100, .isMultiline = false}).get();
        // The box goes away inside its own event. Later keys must reach nobody, and no alarm may
        // stay behind.
        box->userInput.listen([=](const EditEvent& event) {
            if (event.phase != phase) return;
            box->removeSelf();
            setKeyboardFocus(nullptr);
        });
        host.tap({100, 100});
        host.type("a");
        press({"enter"});
        EXPECT_FALSE(host.pressKey("a"));
        EXPECT_EQ(eventLoop().alarmCount(), 0);
    }
}

TEST_F(TextBoxTest, AnAlertBorrowsTheKeyboard) {
    const auto box = open({});
    setKeyboardFocus(box.get());
    alerts().show({});
    host.type("lost");
    // Enter answers the alert and adds no line break to the box, which then gets typing again
    // without a new focus.
    press({"enter"});
    host.type("kept");
    EXPECT_EQ(box->text(), "kept");
}

}  // namespace
}  // namespace kw::test
