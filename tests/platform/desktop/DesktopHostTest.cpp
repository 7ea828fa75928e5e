/*
 * Runs the real DesktopHost on a window without a display and checks what the game hears from it.
 * The fixture posts a script to the event loop, the script feeds in desktop events, and listeners
 * note the resulting system, touch and key events as text in `heard`, in order of arrival. Further
 * tests cover the size of the window, what wakes the loop, requests from a later copy, stop
 * signals and failures to start.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "platform/base/Format.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/Directories.h"
#include "platform/desktop/DocumentsOwner.h"
#include "platform/desktop/Window.h"
#include "platform/host/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/time/EventLoop.h"
#include "support/platform/DesktopEvents.h"
#include "support/platform/HeadlessHost.h"
#include "support/platform/ScopedVariable.h"

namespace kw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using enum TouchPhase;

/// Small enough for the screen of the window system that needs no display, which is 1024 x 768.
const DesktopHostDef kDef = {.title = "Test", .appId = "test", .width = 568, .height = 320};

class DesktopHostTest : public ::testing::Test {
protected:
    /// Runs the real host on a window that needs no display, and notes all that the game hears.
    /// Unless `script` sees to the end itself, it must press Q.
    void run(const std::function<void()>& script) {
        DesktopHost host(kDef);
        // Declared after the host that it is given, so it is destroyed first.
        const Engine engine(host, standardDisplay());
        device().systemEvent.listen([&](const SystemEvent& event) {
            // Indexed by the event's type, so the order must match that of the enumerators; the
            // same holds for the phases below.
            constexpr const char* kTypes[] = {"start", "suspend", "resume", "exit"};
            heard.emplace_back(kTypes[static_cast<int>(event.type)]);
        });
        stage().touch.listen([&](const TouchEvent& event) {
            constexpr const char* kPhases[] = {"began", "moved", "ended", "cancelled"};
            // A cancelled touch lies outside the visible area. It is noted as "away", so that no
            // test depends on where exactly.
            const bool isOnScreen = viewport().visibleArea().contains(event.position());
            heard.push_back(concat(kPhases[static_cast<int>(event.phase)], " ", event.id, " ",
                                   isOnScreen ? concat(event.x, ",", event.y) : "away"));
            return true;
        });
        input().key.listen([&](const KeyEvent& event) {
            // Q itself is not noted. Other keys are noted on release, thus once for each press.
            if (event.keyName == "q") {
                host.requestExit();
            } else if (event.phase == KeyPhase::Up) {
                heard.push_back(event.keyName);
            }
            return true;
        });
        // Posted rather than called, so that the script runs inside the loop, after the start
        // event.
        eventLoop().post(script);
        EXPECT_EQ(host.run(), 0);
    }

    // Members are made in this order: the data folder needs the path of `home`, and both variables
    // must be set before a test makes its host.
    TemporaryFolder home{"tovalo-test"};
    ScopedVariable dataHome{"XDG_DATA_HOME", home.path()};
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
    std::vector<std::string> heard;
};

// The visible area is 568 wide around content whose left edge is at 44, so a mouse at 44,10 is
// heard at 0,10. Fingers come as fractions of the window: 0.25 of 568 is 142, less 44 gives 98,
// and 1 of 320 gives 320.
TEST_F(DesktopHostTest, TheMouseAndFingersAreTouchesWithIdsOfTheirOwn) {
    run([] {
        // Moves without a pressed button are not touches, so nothing is heard of this one.
        desktop::mouse(Moved, 1, 1);
        desktop::mouse(Began, 44, 10);
        desktop::finger(Began, 0, {0.5, 0.5});
        desktop::mouse(Moved, 54, 20);
        desktop::mouse(Ended, 54, 20);
        desktop::finger(Ended, 0, {0.25, 1});
        // The same finger gets a new id, 3, when it comes down again.
        desktop::finger(Began, 0, {0, 0});
        // Escape is heard as "back", and F5 not at all.
        desktop::key("Escape");
        desktop::key("F5");
        desktop::key("Q");
    });
    EXPECT_THAT(heard,
                ElementsAre("start", "began 1 0,10", "began 2 240,160", "moved 1 10,20",
                            "ended 1 10,20", "ended 2 98,320", "began 3 -44,0", "back", "exit"));
}

TEST_F(DesktopHostTest, OpensAsLargeAsTheScreenHoldsAtTheGamesShape) {
    DesktopHostDef def = kDef;
    def.width = 1136;
    def.height = 640;
    DesktopHost host(def);
    const Engine engine(host, standardDisplay());
    EXPECT_EQ(device().profile().pixelWidth, 1024);
    // The screen limits the width to 1024, and 1024 x 640 / 1136 is 576.9, rounded to 577. The
    // rounding makes the visible width 567.9 instead of 568, hence the tolerance below.
    EXPECT_EQ(device().profile().pixelHeight, 577);
    EXPECT_NEAR(viewport().visibleArea().width(), 568, 0.1);
    EXPECT_EQ(viewport().visibleArea().height(), 320);
}

TEST(WindowSize, KeepsItsShapeAndFitsTheRoom) {
    const struct {
        PixelSize wanted, room, fitting;
    } cases[] = {
        {{1136, 640}, {1280, 770}, {1136, 640}}, {{1136, 640}, {1136, 640}, {1136, 640}},
        {{1136, 640}, {1024, 738}, {1024, 577}}, {{1136, 640}, {1024, 577}, {1024, 577}},
        {{1136, 640}, {1022, 546}, {969, 546}},  {{1136, 640}, {800, 570}, {800, 451}},
        {{810, 720}, {1024, 570}, {641, 570}},
    };
    // The tighter side decides and the other follows, rounded to the nearest pixel: in 1022 x 546
    // the height rules, and 546 x 1136 / 640 gives 969. A larger room never enlarges the window.
    for (const auto& [wanted, room, fitting] : cases) {
        SCOPED_TRACE(concat(room.width, " x ", room.height));
        EXPECT_EQ(fitWithin(wanted, room), fitting);
    }
}

TEST(WindowSize, OpensTwiceAsLargeWhereTheScreenHoldsItWithAFrameAndAMargin) {
    const struct {
        PixelSize room, opening;
    } screens[] = {
        {{1024, 600}, {1024, 577}},
        {{1366, 768}, {1136, 640}},
        {{1920, 1080}, {1136, 640}},
        {{2560, 1440}, {2272, 1280}},
        {{3840, 2160}, {2272, 1280}},
        // Beside a frame and a margin, and just short of them on either side.
        {{2304, 1344}, {2272, 1280}},
        {{2303, 1440}, {1136, 640}},
        {{2560, 1343}, {1136, 640}},
    };
    // Double size is 2272 x 1280 and needs 32 more in width and 64 more in height, so 2304 x 1344
    // just suffices and one pixel less on either side falls back to single size. Where not even
    // that fits, the window shrinks to the room.
    for (const auto& [room, opening] : screens) {
        SCOPED_TRACE(concat(room.width, " x ", room.height));
        EXPECT_EQ(openingSizeFor({1136, 640}, room), opening);
    }
}

TEST_F(DesktopHostTest, LosingTheFocusOrMinimisingCancelsTouches) {
    run([] {
        desktop::mouse(Began, 44, 0);
        // Loss of focus cancels the touch but does not suspend, so the release that follows goes
        // unheard and the first Restored brings no resume.
        desktop::change(desktop::WindowChange::FocusLost);
        desktop::mouse(Ended, 44, 0);
        desktop::change(desktop::WindowChange::Restored);
        desktop::mouse(Began, 44, 0);
        // Minimising cancels the touch before it suspends the game.
        desktop::change(desktop::WindowChange::Minimised);
        desktop::change(desktop::WindowChange::Restored);
        desktop::key("Q");
    });
    EXPECT_THAT(heard, ElementsAre("start", "began 1 0,0", "cancelled 1 away", "began 2 0,0",
                                   "cancelled 2 away", "suspend", "resume", "exit"));
}

// One wake-up leads to the next: the alarm starts the frames, the third frame starts the polls,
// and the fifth poll ends the run. If the loop slept through any of them, run() would not return.
TEST_F(DesktopHostTest, WakesForAlarmsFramesAndPolls) {
    int frames = 0;
    int polls = 0;
    // Kept outside the script, which has returned long before the alarm, the frames and the polls
    // use it.
    Listener ticking;
    const auto poll = [&] {
        if (++polls == 5) device().controls().requestExit();
    };
    const auto frame = [&](const FrameEvent&) {
        if (++frames < 3) return;
        // Without this, frames would go on during the polls and the count could pass 3.
        ticking.remove();
        eventLoop().poll.listen(poll);
    };
    run([&] { eventLoop().schedule(20, [&] { ticking = eventLoop().enterFrame.listen(frame); }); });
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(polls, 5);
}

TEST_F(DesktopHostTest, ALaterCopyThatAsksForTheWindowIsAnsweredByTheLoop) {
    std::future<bool> hasRaised;
    Listener waiting;
    run([&] {
        // Needs a thread of its own, because the constructor waits for an answer that only this
        // thread's loop can give.
        hasRaised = std::async(std::launch::async, [&] {
            try {
                const DocumentsOwner later(home.path() + "/test", "Test");
            } catch (const AlreadyRunning& running) {
                return running.hasRaisedItsWindow();
            }
            // Reached only if the later copy became the owner itself, which fails the test.
            return false;
        });
        using namespace std::chrono_literals;
        EXPECT_EQ(hasRaised.wait_for(300ms), std::future_status::timeout)
            << "answered while the loop was busy";
        // Looks without waiting, since a wait here would hold up the very loop that has to answer.
        waiting = eventLoop().poll.listen([&] {
            if (hasRaised.wait_for(0s) == std::future_status::ready)
                device().controls().requestExit();
        });
    });
    EXPECT_TRUE(hasRaised.get());
}

TEST_F(DesktopHostTest, AStopSignalDeliversTheExitEventAndTheTemporaryFilesGo) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The fixture is shared by both runs, so the events of the first must go.
        heard.clear();
        std::string temporary;
        run([&] {
            files().write("save", Directory::Documents, "kept");
            files().write("page", Directory::Temporary, "gone");
            // Asked for while the host runs, as the folder should be gone afterwards.
            temporary = files().path("", Directory::Temporary);
            kill(getpid(), signal);
        });
        EXPECT_THAT(heard, ElementsAre("start", "exit"));
        EXPECT_TRUE(std::filesystem::exists(home.path() + "/test/save"));
        EXPECT_FALSE(std::filesystem::exists(temporary));
    }
}

TEST_F(DesktopHostTest, AStopSignalEndsAGameHeldInACallOnceTheWritesUnderWayAreDone) {
    // Read by the test's own process after the child has ended, so it shows only what reached the
    // disk.
    const auto contents = [&](const char* name) {
        std::stringstream text;
        text << std::ifstream(home.path() + "/test/" + name).rdbuf();
        return text.str();
    };
    // The statement runs in a child process, whose exit status must be 128 + 15 = 143 for SIGTERM.
    EXPECT_EXIT(
        {
            // Ends the process, with another status, if nothing else does.
            alarm(20);
            DesktopHost host(kDef);
            const Engine engine(host, standardDisplay());
            eventLoop().post([] {
                files().write("saved", Directory::Documents, "kept");
                // The loop is stuck in this callback from here on, so it cannot deliver an exit
                // event, and the process has to be ended some other way.
                kill(getpid(), SIGTERM);
                {
                    // A run of writes that lasts beyond the time that the game has to close.
                    const auto hold = files().writeGuard()->hold();
                    files().append("run", Directory::Documents, "begun, ");
                    // Half a second beyond the grace period, so that the forced end falls due
                    // between the two appends. If it did not wait for the hold, the file would
                    // stop at "begun, ".
                    const double wait = DesktopHost::kStopGraceMilliseconds + 500;
                    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
                    files().append("run", Directory::Documents, "ended");
                }
                // As in a graphics driver's call that never returns.
                for (;;)
                    pause();
            });
            host.run();
        },
        testing::ExitedWithCode(128 + SIGTERM), "");
    EXPECT_EQ(contents("saved"), "kept");
    EXPECT_EQ(contents("run"), "begun, ended");
}

TEST_F(DesktopHostTest, SaysWhyItCannotStart) {
    const auto start = [] { const DesktopHost host(kDef); };
    // Takes the place of the fixture's offscreen driver.
    const ScopedVariable noDisplay[] = {
        {"SDL_VIDEODRIVER", {}}, {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
    EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("no display")));

    // The display is still missing here, yet the folder is what the error names, so the documents
    // are prepared first. No folder can be made below /dev/null, whoever runs the test.
    const ScopedVariable noFolder("XDG_DATA_HOME", "/dev/null");
    EXPECT_THAT(start, ThrowsMessage<StartupError>(HasSubstr("Cannot save in /dev/null/test")));
}

}  // namespace
}  // namespace kw::test
