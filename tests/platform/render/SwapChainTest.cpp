#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/base/Format.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/SwapChainWindow.h"

namespace kw::test {
namespace {

using SwapChainTest = EngineTest;

TEST_F(SwapChainTest, EveryPresentedPictureIsTheWholeFrameOnAnySwapChain) {
    Group& root = stage().root();
    const auto sky = root.add<Rect>({.x = 240, .y = 160, .width = 600, .height = 600});
    sky->setFillGradient({{0.3, 0.5, 0.9}, {0.9, 0.8, 0.7}, GradientDirection::Down});
    writePicture("stick.png", {8, 40}, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(6 * y), 90, 255};
    });
    const auto stick = root.insert(Image::fromFile({"stick.png", Directory::Temporary}));
    const auto title = root.add<Text>({.text = "Moves: 0", .x = 240, .y = 40});
    // It touches the edge of the visible area, so that the bands beside it are painted again.
    const auto atEdge = root.add<Rect>({.x = 0, .y = 200, .width = 30, .height = 30});
    const auto masked = root.add<Group>();
    masked->setPosition(120, 220);
    writePicture("mask.png", {40, 40},
                 [](int x, int) { return x < 20 ? kWhitePixel : kBlackPixel; });
    masked->mask = newMask("mask.png", Directory::Temporary);
    masked->add<Rect>({.width = 36, .height = 36, .fill = {1, 0, 0}});
    // A change beneath a lid draws the same pixels, so a frame of it alone looks like the one
    // before, in whichever buffer.
    const auto hidden = root.add<Rect>({.x = 400, .y = 250, .width = 10, .height = 10});
    root.add<Rect>({.x = 400, .y = 250, .width = 40, .height = 40, .fill = {0.2, 0.3, 0.4}});
    // The game opens with a fade from black, as black as the new buffers of a driver.
    const auto cover =
        root.add<Rect>({.x = 240, .y = 160, .width = 600, .height = 600, .fill = Color::gray(0)});
    const auto animate = [&](int step) {
        hidden->setPosition(400 + step % 5, 250);
        // Right after the window changed, only the hidden rectangle moves for a while.
        if (step >= 30 && step <= 32) return;
        cover->alpha = std::max(0.0, 1 - step / 3.0);
        stick->setPosition(60 + 9.3 * step, 150 + 7 * std::sin(step * 0.7));
        stick->rotation = step * 4.5;
        title->setText(concat("Moves: ", step / 3));
        atEdge->setFillColor({0.1 * (step % 10), 0.8, 0.4});
        masked->maskX = (step % 9) - 4;
    };

    // Besides drawing in every step, some steps present again without a draw or spoil the window.
    enum class Event { None, PresentAgain, Resize, ResizeBack, ThereAndBack, LoseTargets, Drop };
    std::map<int, Event> events = {
        {4, Event::PresentAgain},  {7, Event::PresentAgain}, {8, Event::PresentAgain},
        {11, Event::Resize},       {13, Event::ResizeBack},  {16, Event::PresentAgain},
        {19, Event::LoseTargets},  {23, Event::Drop},        {26, Event::PresentAgain},
        {29, Event::ThereAndBack}, {33, Event::PresentAgain}};
    constexpr PixelSize kSize = {520, 320};
    constexpr PixelSize kOtherSize = {480, 360};
    // A resize that ends at the size it began at may bring buffers of another kind.
    const std::pair<int, int> chains[] = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 1}};
    for (const auto& [buffers, buffersAfter] : chains) {
        for (const auto& [report, name] : {std::pair{AgeReport::True, "its true age"},
                                           {AgeReport::Zero, "age 0"},
                                           {AgeReport::Beyond, "an age beyond memory"},
                                           {AgeReport::None, "no age"}}) {
            const std::string row =
                concat(buffers, " buffers, then ", buffersAfter, ", telling ", name);
            SwapChainWindow window(kSize, buffers, report);
            for (int step = 0; step < 40; ++step) {
                animate(step);
                switch (events[step]) {
                    case Event::None: break;
                    case Event::PresentAgain: window.present(); break;
                    case Event::Resize: window.resize(kOtherSize); break;
                    case Event::ResizeBack: window.resize(kSize); break;
                    case Event::ThereAndBack:
                        window.resize(kOtherSize);
                        window.resize(kSize, buffersAfter);
                        break;
                    case Event::LoseTargets: window.loseTargets(); break;
                    case Event::Drop: window.dropTextures(); break;
                }
                ASSERT_TRUE(window.draw()) << row << ", step " << step;
                window.present();
                const Pixels whole = window.drawnWhole();
                ASSERT_EQ(window.lastPresented().size, whole.size) << row << ", step " << step;
                EXPECT_EQ(differingPixels(window.lastPresented(), whole), 0)
                    << row << ", step " << step;
            }
            // Only a window that keeps its one back buffer is drawn into straight, and only where
            // its driver says so or says nothing.
            const bool isKept = report == AgeReport::True || report == AgeReport::None;
            EXPECT_EQ(window.drawsIntoWindow(), buffersAfter == 1 && isKept) << row;
        }
    }
}

/// A colour for each of `count` steps, each unlike all others.
Color colorOfStep(int step) {
    return {0.05 + 0.03 * (step % 30), 0.9 - 0.025 * (step % 30), 0.3 + 0.2 * (step % 3)};
}

// Screens whose changes repeat, which a check of the back buffer could take for a window that
// keeps what was presented, when it is not one.
TEST_F(SwapChainTest, RepeatingScreensDoNotFoolTheCheckOfTheBackBuffer) {
    Group& root = stage().root();
    // More than a check reads back. The rest lies beside it, so that what the room shows is never
    // compared where they are.
    const auto room = root.add<Rect>({.x = 330, .y = 160, .width = 300, .height = 320});
    const auto light = root.add<Rect>({.x = 40, .y = 60, .width = 40, .height = 40});
    const auto mover = root.add<Rect>({.x = 120, .y = 250, .width = 60, .height = 30});
    const auto caret = root.add<Rect>({.x = 100, .y = 150, .width = 3, .height = 30});
    const auto still = [&](int) {};

    using Animation = std::function<void(int step)>;
    const Animation blinkThenMove = [&](int step) {
        light->setFillColor(colorOfStep(step % 2));
        if (step == 14) mover->setPosition(130, 260);
    };
    const Animation cycleThenMove = [&](int step) {
        light->setFillColor(colorOfStep(step % 3));
        if (step == 20) mover->setPosition(130, 260);
    };
    const Animation caretAlone = [&](int step) { caret->isVisible = step % 2 == 0; };
    // The room changes whole, too much for a check, until the light comes back to what it was
    // three steps before, once, which only a chain of four hands back. A second check sees it.
    const Animation returnsOnce = [&](int step) {
        if (step <= 8) room->setFillColor(colorOfStep(step + 10));
        light->setFillColor(colorOfStep(step == 10 ? 7 : step));
    };

    const struct {
        const char* screen;
        const Animation& animate;
        int buffers;
        AgeReport report;
        bool isDrawnIntoWindow;
    } rows[] = {
        {"a blink of period two, then a move", blinkThenMove, 3, AgeReport::None, false},
        {"a blink of period two, then a move", blinkThenMove, 3, AgeReport::True, false},
        {"a cycle of period three, then a move", cycleThenMove, 4, AgeReport::True, false},
        {"a caret blinking alone", caretAlone, 3, AgeReport::None, false},
        {"a caret blinking alone", caretAlone, 1, AgeReport::True, true},
        {"a light that comes back once", returnsOnce, 4, AgeReport::None, false},
        {"a still screen", still, 1, AgeReport::None, false},
    };
    for (const auto& [screen, animate, buffers, report, isDrawnIntoWindow] : rows) {
        const std::string row = concat(screen, " on ", buffers, " buffers telling ",
                                       report == AgeReport::None ? "no age" : "their true age");
        room->setFillColor(colorOfStep(20));
        light->setFillColor(colorOfStep(21));
        mover->setPosition(120, 250);
        caret->isVisible = true;
        SwapChainWindow window({520, 320}, buffers, report);
        for (int step = 0; step < 26; ++step) {
            animate(step);
            ASSERT_TRUE(window.draw() || step > 0) << row;
            window.present();
            // One wrong picture is enough to tell of a row.
            const std::size_t differing =
                differingPixels(window.lastPresented(), window.drawnWhole());
            EXPECT_EQ(differing, 0) << row << ", step " << step;
            if (differing > 0) break;
        }
        EXPECT_EQ(window.drawsIntoWindow(), isDrawnIntoWindow) << row;
    }
}

// A capture after a present that changed nothing finds a back buffer that may hold anything.
TEST_F(SwapChainTest, ACaptureAfterAPresentHoldsTheFrameOnAnySwapChain) {
    Group& root = stage().root();
    const auto room = root.add<Rect>({.x = 240, .y = 160, .width = 600, .height = 600});
    room->setFillGradient({{0.3, 0.5, 0.9}, {0.9, 0.8, 0.7}, GradientDirection::Down});
    const auto light = root.add<Rect>({.x = 300, .y = 300, .width = 40, .height = 40});
    for (const int buffers : {1, 2, 3}) {
        for (const AgeReport report : {AgeReport::True, AgeReport::None}) {
            const std::string row =
                concat(buffers, " buffers, ", report == AgeReport::None ? "no age" : "true age");
            SwapChainWindow window({520, 320}, buffers, report);
            for (int step = 0; step < 8; ++step) {
                // Drawn whole at first, then in parts, and then left still.
                if (step < 4) light->setFillColor(colorOfStep(step));
                window.draw();
                window.present();
                EXPECT_EQ(differingPixels(window.capture(), window.drawnWhole()), 0)
                    << row << ", step " << step;
                window.present();
            }
        }
    }
}

}  // namespace
}  // namespace kw::test
