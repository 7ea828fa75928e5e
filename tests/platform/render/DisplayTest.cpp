/*
 * Checks when a Display draws a frame, what that costs and what survives between frames. Each test
 * builds a scene below the stage's root, opens a HiddenWindow on it, changes nodes and then
 * compares the display's statistics or a screenshot with what the change should have caused.
 * Statistics such as framesDrawn keep counting, so they are read before and after a step.
 */
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "platform/scene/Transition.h"
#include "platform/time/EventLoop.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

class DisplayTest : public EngineTest {
protected:
    static Group& root() { return stage().root(); }

    // The file is written before the image that names it is made. The picture is centred on
    // `position` and measures 40 units each way.
    static Ref<Image> addPicture(const std::string& name, Rgba color, Vec2 position) {
        writePicture(name, {40, 40}, color);
        auto image = root().insert(Image::fromFile({name, Directory::Temporary}));
        image->setPosition(position);
        return image;
    }
};

TEST_F(DisplayTest, AStillSceneDrawsNoFrames) {
    const auto text = root().add<Text>({.text = "Moves: 1", .x = 100, .y = 100});
    const auto picture = addPicture("a.png", kWhitePixel, {200, 100});
    const auto offScreen = root().add<Circle>({.x = -500, .radius = 20});
    // Its bounds reach over the screen, while its strokes lie beside it.
    const auto around =
        root().add<Line>({.points = {{-10, 50}, {-10, -10}, {50, -10}}, .strokeWidth = 3});
    HiddenWindow window;
    Display& display = window.display();
    // Offers the display one chance to draw per turn and returns how many it took. Taking the
    // difference leaves out the frames of earlier steps.
    const auto framesDuring = [&](int turns) {
        const int before = display.statistics().framesDrawn;
        for (int turn = 0; turn < turns; ++turn) {
            host.advanceFrames();
            display.drawIfChanged();
        }
        return display.statistics().framesDrawn - before;
    };

    // The window's first frame, then 29 turns without one.
    EXPECT_EQ(framesDuring(30), 1);
    // Still 500 units left of the screen, so the change cannot be seen.
    offScreen->y = 50;
    EXPECT_EQ(framesDuring(5), 0);
    // The new piece runs along y = -10 and is 3 wide, so it ends at -8.5, above the screen.
    around->append({60, -10});
    EXPECT_EQ(framesDuring(5), 0) << "Nothing changed within the screen";
    text->setText("Moves: 2");
    EXPECT_EQ(framesDuring(5), 1);
    picture->setFillColor({1, 0, 0});
    EXPECT_EQ(framesDuring(5), 1);
    display.invalidate();
    EXPECT_EQ(framesDuring(5), 1);
    // Six of the thirty turns draw while the picture moves; once the transition is over the frames
    // have to stop.
    transitions().to(*picture, {.time = 100, .x = 300});
    EXPECT_EQ(framesDuring(30), 6);
    EXPECT_EQ(eventLoop().nextDueTime(), std::nullopt) << "The loop may sleep";
}

// The content keeps its 480 x 320 units at one pixel each and is centred in the window. That
// leaves bands of (568 - 480) / 2 = 44 at the sides and (600 - 320) / 2 = 140 above and below, so
// the window's corner is (-44, -140) in content units.
TEST_F(DisplayTest, AWindowOfAnotherShapeCarriesTheBackgroundOnInBandsBesideIt) {
    const Color sky = {0.7, 0.8, 0.9};
    const auto background =
        root().add<Rect>({.x = 240, .y = 160, .width = 2000, .height = 2000, .fill = sky});
    root().add<Rect>({.x = 240, .y = 10, .width = 568, .height = 20, .fill = {1, 0, 0}});
    root().add<Rect>({.x = 100, .y = 300, .width = 60, .height = 40, .fill = {0, 0, 1}});
    HiddenWindow window(PixelSize{568, 600});
    const auto shot = window.screenshot();
    EXPECT_THAT(shot.colorAt({240, 5}), looksLike({1, 0, 0})) << "The HUD along the top edge";
    EXPECT_THAT(shot.colorAt({-44, -140}), looksLike(sky));
    EXPECT_THAT(shot.colorAt({240, -1}), looksLike(sky));
    EXPECT_THAT(shot.colorAt({100, 321}), looksLike(sky)) << "Beneath the card at the bottom edge";
    EXPECT_EQ(window.display().windowToContent({284, 300}), (Vec2{240, 160}));
    EXPECT_EQ(window.display().windowToContent({0, 0}), (Vec2{-44, -140}));

    const Color dusk = {0.9, 0.8, 0.7};
    // The bands have to follow a later change of colour too. The second point lies in the last
    // row, as 320 + 140 = 460.
    background->setFillColor(dusk);
    EXPECT_THAT(window.screenshot().colorAt({100, -100}), looksLike(dusk));
    EXPECT_THAT(window.screenshot().colorAt({500, 459}), looksLike(dusk));
}

// The cells are 40 wide and 50 apart, so drawing like things together across cells changes
// nothing, as long as picture, disc and digit keep their order within a cell.
TEST_F(DisplayTest, BatchingSavesCallsAndKeepsTheOrder) {
    writePicture("cell.png", {40, 40}, {0, 0, 255, 255});
    const auto sheet = ImageSheet::load("cell.png", {{{0, 0, 40, 40}}}, Directory::Temporary);
    for (int cell = 1; cell <= 8; ++cell) {
        root().add<Image>(sheet, 1)->setPosition(50 * cell, 100);
        root().add<Circle>({.x = 50.0 * cell, .y = 100, .radius = 12});
        root().add<Text>({.text = "8", .x = 50.0 * cell, .y = 100, .color = {1, 0, 0}});
    }
    HiddenWindow window;
    // Eight units right of the last cell's centre: inside the disc of radius 12, but beside the
    // digit.
    EXPECT_THAT(window.screenshot().colorAt({408, 100}), looksLike({1, 1, 1}));
    EXPECT_EQ(window.display().statistics().drawCalls, 2);

    // This picture lies over the first cell's disc. Joining it to the batch of the earlier
    // pictures would put it beneath the disc, and the point would be white.
    root().add<Image>(sheet, 1)->setPosition(50, 100);
    EXPECT_THAT(window.screenshot().colorAt({58, 100}), looksLike({0, 0, 1}));
}

TEST_F(DisplayTest, TexturesComeBackAfterAResetAndGoWithTheirPictures) {
    const auto text = root().add<Text>({.text = "Tovalo", .x = 200, .y = 200});
    auto picture = addPicture("a.png", {0, 255, 0, 255}, {100, 100});
    HiddenWindow window;
    window.screenshot();
    // A frame drawn in parts, as the last one below is, brings the texture that it is drawn into.
    text->setPosition(210, 200);
    host.advance(0);
    const auto before = window.screenshot();
    // Read after the frame drawn in parts, so that its extra texture is already in the sum and
    // only the picture's can make a difference.
    const std::size_t bytes = window.display().statistics().textureBytes;

    window.display().resetDevice();
    EXPECT_TRUE(window.screenshot().pixels().data == before.pixels().data);

    removeNode(picture);
    host.advance(0);
    window.display().drawIfChanged();
    // The picture's 40 x 40 pixels take four bytes each, 6400 in all.
    EXPECT_EQ(window.display().statistics().textureBytes, bytes - 40 * 40 * 4);
}

TEST_F(DisplayTest, GlyphsSurviveAFullAtlas) {
    const auto small = root().add<Text>({.text = "Steady", .x = 240, .y = 300});
    const auto large = root().add<Text>({.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", .x = 240, .y = 100});
    HiddenWindow window;
    // Holds the small text and stays clear of the large one, even at the biggest size.
    const Bounds strip = {0, 280, 480, 320};
    const auto ink = window.screenshot().inkBounds(strip);
    const std::size_t bytes = window.display().statistics().textureBytes;
    // Without ink both sides of the later comparison would be nullopt, and it would pass for
    // nothing.
    ASSERT_TRUE(ink);
    for (const double size : {90, 140, 200, 240}) {
        large->setFontSize(size);
        EXPECT_EQ(window.screenshot().inkBounds(strip), ink);
    }
    EXPECT_GT(window.display().statistics().textureBytes, bytes) << "The atlas had to grow";
    // One more frame is drawn and then none, so a grown atlas does not keep the display redrawing.
    EXPECT_TRUE(window.display().drawIfChanged());
    EXPECT_FALSE(window.display().drawIfChanged());
}

TEST_F(DisplayTest, ADamagedPictureIsReportedOnceAndSpoilsNothingElse) {
    addPicture("cut.png", kWhitePixel, {100, 100});
    const std::string bytes = *files().read("cut.png", Directory::Temporary).bytes;
    // Forty bytes still hold the PNG signature and header, 33 bytes together, but not the pixels.
    files().write("cut.png", Directory::Temporary, bytes.substr(0, 40));
    addPicture("sound.png", kWhitePixel, {200, 100});

    HiddenWindow window;
    // Two frames are drawn, so a message repeated on each would be counted twice below.
    window.screenshot();
    // Just the sound picture: 20 units to each side of (200, 100).
    EXPECT_EQ(window.screenshot().inkBounds({0, 0, 480, 320}), (Bounds{180, 80, 220, 120}));
    EXPECT_EQ(host.timesPrinted("cut.png"), 1);
}

}  // namespace
}  // namespace kw::test
