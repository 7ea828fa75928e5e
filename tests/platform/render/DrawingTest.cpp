/*
 * Draws small scenes into a hidden window and checks the resulting pixels: the colour at a point,
 * the bounds of what is lit, or the total light. Positions are in content units, 480 x 320 with y
 * growing downwards, and shapes are centred on their position unless an anchor says otherwise. The
 * frame is black where nothing is drawn, which is what lets a test measure ink and light. Several
 * tests keep one window and change the scene between screenshots, so each step builds on the state
 * left by the one before.
 */
#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/base/Format.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

constexpr Color kBlack = Color::gray(0);
constexpr Color kWhite = Color::gray(1);
constexpr Color kRed = {1, 0, 0};
constexpr Color kGreen = {0, 1, 0};
constexpr Color kBlue = {0, 0, 1};
constexpr Bounds kContentArea = {0, 0, 480, 320};

class DrawingTest : public EngineTest {
protected:
    static Group& root() { return stage().root(); }

    static Ref<Rect> addSquare(Vec2 center, double side, Color fill, Group& group = root()) {
        return group.add<Rect>(
            {.x = center.x, .y = center.y, .width = side, .height = side, .fill = fill});
    }

    /// 40 x 40 units: white on the left, and `right` on the right.
    static Ref<Mask> halfMask(Rgba right = kBlackPixel) {
        // The red level is part of the name, so the black and the grey mask get separate files,
        // such as mask0.png and mask128.png. Two colours with the same red would overwrite each
        // other.
        const std::string name = "mask" + std::to_string(right.r) + ".png";
        writePicture(name, {40, 40}, [&](int x, int) { return x < 20 ? kWhitePixel : right; });
        return newMask(name, Directory::Temporary);
    }

    /// The summed brightness of a frame, in fully lit square units.
    static double lightIn(const Screenshot& shot) {
        const auto& data = shot.pixels().data;
        // Green alone stands for the brightness, which is exact for the white and black shapes
        // measured here.
        const auto add = [](double sum, Rgba pixel) { return sum + pixel.g / 255.0; };
        // A unit is two pixels wide and high in these windows, so four fully lit pixels make one
        // square unit.
        return std::accumulate(data.begin(), data.end(), 0.0, add) / 4;
    }
};

TEST_F(DrawingTest, GradientsRunInTheirDirection) {
    const struct {
        // The unit step along the gradient, from its first colour to its second.
        GradientDirection direction;
        Vec2 way;
    } cases[] = {{GradientDirection::Down, {0, 1}},
                 {GradientDirection::Up, {0, -1}},
                 {GradientDirection::Left, {-1, 0}},
                 {GradientDirection::Right, {1, 0}}};
    const Vec2 center = {240, 160};
    const auto square = addSquare(center, 200, kWhite);
    square->cornerRadius = 30;
    HiddenWindow window;
    for (const auto& [direction, way] : cases) {
        square->setFillGradient({kRed, kBlue, direction});
        const auto shot = window.screenshot();
        // One unit inside the edge where the gradient starts. The next point is 50 past the
        // centre, (100 + 50) / 200 = 0.75 of the way, hence a quarter red and three quarters blue.
        EXPECT_THAT(shot.colorAt(center - way * 99), looksLike(kRed));
        EXPECT_THAT(shot.colorAt(center + way * 50), looksLike({0.25, 0, 0.75}));
        // The corner's arc is centred on (170, 90) with radius 30, and this point is about 38 away
        // from it.
        EXPECT_THAT(shot.colorAt({143, 63}), looksLike(kBlack)) << "The corner is round";
    }
}

TEST_F(DrawingTest, ShapesCoverExactlyTheirAreaWithSmoothEdges) {
    const auto turned = make<Rect>({.x = 100, .y = 100, .width = 60, .height = 20});
    // Neither turning nor mirroring changes the area, which stays 60 x 20 = 1200.
    turned->rotation = 30;
    turned->xScale = -1;
    const auto frame = make<Rect>({.x = 99, .y = 99, .width = 50, .height = 50, .fill = kBlack});
    // The stroke straddles the edge, 2 units out and 2 in, so it lights a ring of 54 x 54 less 46
    // x 46. The black fill adds no light.
    frame->strokeWidth = 4;
    const struct {
        Ref<Node> shape;
        // The rectangle of height 0.2 is thinner than a pixel and has to be dimmed, not dropped or
        // widened. The line has two pieces of length 50 and width 3, so 300. The polygon is a
        // triangle of 1800 with a notch of 600 cut into it, so 1200.
        double area;
    } cases[] = {
        {make<Circle>({.x = 100, .y = 100, .radius = 30}), std::numbers::pi * 900},
        {turned, 1200},
        {frame, 54 * 54 - 46 * 46},
        {make<Rect>({.x = 100, .y = 100.1, .width = 200, .height = 0.2}), 40},
        {make<Line>({.points = {{10, 10}, {40, 50}, {80, 20}}, .strokeWidth = 3}), 300},
        {make<Polygon>({.x = 99, .y = 99, .vertices = {{0, 0}, {30, 20}, {60, 0}, {30, 60}}}),
         1200},
    };
    HiddenWindow window;
    for (const auto& [shape, area] : cases) {
        root().insert(shape);
        const auto shot = window.screenshot();
        // One percent allows for rounding along the edges, and the 2 units keep the smallest
        // shapes from being held to almost nothing.
        EXPECT_NEAR(lightIn(shot), area, area * 0.01 + 2);
        // The next measurement must see its own shape alone.
        shape->removeSelf();
    }

    root().add<Circle>({.x = 100, .y = 100, .radius = 30});
    const auto shot = window.screenshot();
    // Pixels well between dark and lit exist only along a smoothed edge; a hard one would give
    // none.
    const auto isPartlyLit = [](Rgba pixel) { return pixel.g > 40 && pixel.g < 215; };
    EXPECT_GT(std::count_if(shot.pixels().data.begin(), shot.pixels().data.end(), isPartlyLit),
              150);
}

TEST_F(DrawingTest, OpacityAndBlendModesCombineWithWhatIsBeneath) {
    const struct {
        BlendMode mode;
        double alpha;
        // Over a grey of 0.5. Normal at half opacity gives 0.8 x 0.5 + 0.5 x 0.5 = 0.65 for red,
        // and Screen gives 1 - 0.2 x 0.5 = 0.9. An opacity of 7 counts as 1, so the square's own
        // colour shows.
        Color expected;
    } cases[] = {{BlendMode::Normal, 0.5, {0.65, 0.45, 0.25}},
                 {BlendMode::Normal, 7, {0.8, 0.4, 0}},
                 {BlendMode::Add, 0.5, {0.9, 0.7, 0.5}},
                 {BlendMode::Multiply, 1, {0.4, 0.2, 0}},
                 {BlendMode::Screen, 1, {0.9, 0.7, 0.5}}};
    addSquare({100, 100}, 80, Color::gray(0.5));
    const auto group = root().add<Group>();
    const auto square = addSquare({100, 100}, 40, {0.8, 0.4, 0}, *group);
    HiddenWindow window;
    for (const auto& [mode, alpha, expected] : cases) {
        square->blendMode = mode;
        group->alpha = alpha;
        // The sampled point lies left of the centre, in the mask's white half, so drawing through
        // the mask must give the same colour as drawing without it.
        for (const auto& mask : {Ref<Mask>(), halfMask()}) {
            square->mask = mask;
            EXPECT_THAT(window.screenshot().colorAt({90, 100}), looksLike(expected));
        }
    }
}

TEST_F(DrawingTest, PicturesAreTintedAndTheirClearPixelsLeaveNoFringe) {
    // Clear, yet with a strong green of its own, which would show between the two pixels if
    // colours were mixed before being weighted by their opacity.
    const Rgba clearGreen = {0, 255, 0, 0};
    writePicture("dot.png", {2, 1}, [&](int x, int) { return x ? clearGreen : kWhitePixel; });
    const auto image = root().insert(Image::fromFile({"dot.png", Directory::Temporary, 200, 40}));
    image->setPosition(200, 100);
    image->setFillColor({1, 0.5, 0, 0.8});

    const auto shot = takeScreenshot();
    // The two pixels are stretched over x from 100 to 300, with their centres at 150 and 250. Left
    // of the first the tint is whole, 1 x 0.8 and 0.5 x 0.8. Midway, at 200, exactly half of that
    // remains, with no added green.
    EXPECT_THAT(shot.colorAt({120, 100}), looksLike({0.8, 0.4, 0}));
    EXPECT_THAT(shot.colorAt({200, 100}), looksLike({0.4, 0.2, 0}));
    EXPECT_THAT(shot.colorAt({280, 100}), looksLike(kBlack));
}

TEST_F(DrawingTest, ATrimmedFrameLiesWhereItLayInItsPicture) {
    // The file has twice the sheet's stated 40 x 20, so frame positions have to be scaled to find
    // their pixels. The frame starts at 24, which is pixel 48 and in the green half; unscaled, it
    // would begin in the red.
    writePicture("atlas-ipad.png", {80, 40}, [](int x, int) {
        return x < 40 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    });
    const SheetFrame trimmed = {24, 4, 10, 6, 25, 2, 40, 30};
    const auto sheet = ImageSheet::load("atlas.png", {{trimmed}, 40, 20}, Directory::Temporary);
    const auto image = root().add<Image>(sheet, 1);
    image->setPosition(100, 100);

    HiddenWindow window;
    EXPECT_THAT(window.screenshot().colorAt({110, 90}), looksLike(kGreen));
    // The untrimmed picture is 40 x 30 and starts at (80, 85). The trimmed part lies (25, 2)
    // further in and measures 10 x 6, so it begins at (105, 87).
    EXPECT_EQ(window.screenshot().inkBounds(kContentArea), (Bounds{105, 87, 115, 93}));

    image->setAnchor(0, 0);
    // From the top left corner, mirrored and doubled: x runs from 100 - 2 x 35 = 30 to 100 - 2 x
    // 25 = 50. The height is not scaled.
    image->xScale = -2;
    EXPECT_EQ(window.screenshot().inkBounds(kContentArea), (Bounds{30, 102, 50, 108}));
    EXPECT_EQ(image->contentBounds(), (Bounds{30, 102, 50, 108}));
}

TEST_F(DrawingTest, AMaskMovesScalesAndTurns) {
    const auto group = root().add<Group>();
    group->setPosition(200, 150);
    addSquare({0, 0}, 280, kWhite, *group);
    group->mask = halfMask();
    HiddenWindow window;
    const auto shown = [&] { return window.screenshot().inkBounds(kContentArea); };

    // The mask covers 180 to 220 and its white half ends at 200. The extra half unit is the fade
    // from the last white pixel's centre to the first black one's.
    EXPECT_EQ(shown(), (Bounds{180, 130, 200.5, 170}));
    group->maskX = 30;
    group->maskScaleY = 2;
    EXPECT_EQ(shown(), (Bounds{210, 110, 230.5, 190}));
    // The scale is applied before the turn, so the doubled height becomes a width of 80, and the
    // white left half ends up on top.
    group->maskRotation = 90;
    EXPECT_EQ(shown(), (Bounds{190, 130, 270, 150.5}));
    group->maskRotation = 45;
    EXPECT_NEAR(lightIn(window.screenshot()), 20 * 80, 25) << "Nothing shows beyond the picture";
    // A mask without width hides everything; its transform has no inverse, so this is a case of
    // its own.
    group->maskScaleX = 0;
    EXPECT_EQ(shown(), std::nullopt);

    group->maskRotation = 0;
    // The mask is now 4000 units across, and its white half reaches from x = 230 far beyond the
    // left edge.
    group->maskScaleX = group->maskScaleY = 100;
    EXPECT_THAT(window.screenshot().colorAt({100, 100}), looksLike(kWhite))
        << "Larger than the frame";
}

TEST_F(DrawingTest, MasksNestAndLeaveTheirNeighboursAlone) {
    addSquare({100, 100}, 200, kBlue);
    const auto group = root().add<Group>();
    group->setPosition(100, 100);
    group->mask = halfMask({128, 128, 128, 255});
    // Seen through two masks at once: its own, whose white half is turned to the top, and the
    // group's, whose right half lets half the light through.
    const auto inner = addSquare({0, 0}, 100, kRed, *group);
    inner->mask = halfMask();
    inner->maskRotation = 90;
    // Comes after the masked square in the same group, so it shows whether that square's mask was
    // put away again while the group's still holds.
    addSquare({0, 15}, 6, kGreen, *group)->x = -10;
    addSquare({150, 100}, 10, kWhite);

    const auto shot = takeScreenshot();
    EXPECT_THAT(shot.colorAt({90, 90}), looksLike(kRed));
    // White in the inner mask but grey in the group's, so red and the blue beneath are mixed half
    // and half.
    EXPECT_THAT(shot.colorAt({110, 90}), looksLike({0.5, 0, 0.5}));
    // Black in the inner mask, so the blue shows although the group's mask is white here.
    EXPECT_THAT(shot.colorAt({90, 105}), looksLike(kBlue));
    EXPECT_THAT(shot.colorAt({90, 115}), looksLike(kGreen));
    EXPECT_THAT(shot.colorAt({70, 90}), looksLike(kBlue));
    EXPECT_THAT(shot.colorAt({150, 100}), looksLike(kWhite));
}

// Each step changes the scene, draws just what changed, then draws the same scene whole and
// compares every pixel. The scene mixes turning, tinting, blend modes, masks and text, since each
// may reach beyond or depend on what lies around it.
TEST_F(DrawingTest, DrawingOnlyWhatChangedGivesTheFramesOfWholeDrawing) {
    const auto sky = addSquare({240, 160}, 600, kWhite);
    sky->setFillGradient({{0.3, 0.5, 0.9}, {0.9, 0.8, 0.7}, GradientDirection::Down});
    writePicture("stick.png", {8, 40}, [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(6 * y), 90, 255};
    });
    const auto stick = root().insert(Image::fromFile({"stick.png", Directory::Temporary}));
    const auto tinted = root().insert(Image::fromFile({"stick.png", Directory::Temporary}));
    tinted->setPosition(400, 60);
    const auto title = root().add<Text>({.text = "Moves: 0", .x = 240, .y = 40});
    const auto masked = root().add<Group>();
    masked->setPosition(120, 220);
    masked->mask = halfMask({128, 128, 128, 255});
    addSquare({0, 0}, 36, kRed, *masked);
    const auto darkening = addSquare({6, 6}, 20, {0.5, 0.9, 0.2}, *masked);
    darkening->blendMode = BlendMode::Multiply;
    const auto glow =
        root().add<Circle>({.x = 300, .y = 200, .radius = 30, .fill = {0.2, 0.4, 0.8}});
    glow->blendMode = BlendMode::Screen;
    const auto light = addSquare({330, 210}, 30, {0.3, 0.1, 0.1});
    light->blendMode = BlendMode::Add;
    // Lives outside the loop, as it is added in one step and removed two steps later: added at 2,
    // gone at 4, added at 7 and so on.
    Ref<Rect> sparkle;

    HiddenWindow window;
    Display& display = window.display();
    window.screenshot();
    std::size_t fewestPixels = SIZE_MAX;
    for (int step = 1; step <= 40; ++step) {
        stick->setPosition(60 + 3.3 * step, 150 + 7 * std::sin(step * 0.7));
        stick->rotation = step * 4.5;
        tinted->setFillColor({1, 0.1 * (step % 10), 0.5, 1});
        glow->alpha = 0.5 + 0.5 * std::cos(step * 0.4);
        light->x = 330 + (step % 7) * 1.7;
        masked->maskX = (step % 9) - 4;
        darkening->y = 6 + step % 5;
        if (step % 4 == 0) title->setText(concat("Moves: ", step));
        // Goes to 0.6 at step 6, back to 1 at step 12, and so on, so the group is drawn both with
        // and without transparency.
        if (step % 6 == 0) masked->alpha = step % 12 ? 0.6 : 1;
        if (step % 5 == 2) {
            sparkle = addSquare({200 + 5.0 * step, 280}, 6 + step % 3, kWhite);
        } else if (step % 5 == 4) {
            removeNode(sparkle);
        }
        if (step == 20) root().insert(stick);  // now in front of everything
        // Brings in a picture that no earlier frame has drawn, while the display is drawing in
        // parts.
        if (step == 26) {
            writePicture("new.png", {12, 12}, {200, 40, 90, 255});
            root().insert(Image::fromFile({"new.png", Directory::Temporary}))->setPosition(60, 60);
        }

        const Pixels inParts = window.screenshot().pixels();
        // Read before invalidate(), while the statistics still describe the frame drawn in parts.
        fewestPixels = std::min(fewestPixels, display.statistics().pixelsDrawn);
        display.invalidate();
        const Pixels whole = window.screenshot().pixels();
        // The loop below indexes both pictures by the size of one.
        ASSERT_EQ(inParts.size, whole.size);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.data.size(); ++i) {
            differing += !(inParts.data[i] == whole.data[i]);
        }
        EXPECT_EQ(differing, 0) << "At step " << step;
    }
    // The statistics now describe the last whole frame. Without this check a display that always
    // drew everything would pass.
    EXPECT_LT(fewestPixels, display.statistics().pixelsDrawn / 4) << "Some frames drew a part";
}

TEST_F(DrawingTest, WrappedTextKeepsToItsBoxAndItsAlignment) {
    HiddenWindow window;
    // `share` says which point of a line must meet the same point of the box: its left end at 0,
    // its middle at 0.5, its right end at 1.
    for (const auto& [align, share] :
         {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}}) {
        root().removeChildren();
        const auto text = root().add<Text>({.text = "Mmmmmmmmm mum",
                                            .x = 200,
                                            .y = 100,
                                            .width = 160,
                                            .fontSize = 20,
                                            .align = align});
        ASSERT_EQ(text->lineCount(), 2);
        const auto shot = window.screenshot();
        // The text is centred on y = 100, so its two lines lie on either side of that height and
        // can be measured apart.
        for (const Bounds& row : {Bounds{0, 0, 480, 100}, Bounds{0, 100, 480, 200}}) {
            const auto ink = shot.inkBounds(row);
            ASSERT_TRUE(ink);
            // The box runs from 120 to 280. For right alignment the ink's right end has to be near
            // 120 + 160 = 280.
            EXPECT_NEAR(ink->xMin + ink->width() * share, 120 + 160 * share, 2);
            // Clipping to the bounds must take nothing away, so no ink lies outside them.
            EXPECT_EQ(ink->clippedTo(text->contentBounds()), *ink);
        }
    }
}

TEST_F(DrawingTest, TextIsRasterisedForTheWindowItIsIn) {
    root().add<Text>({.text = "HHHH", .x = 240.3, .y = 160.3, .font = "Helvetica", .fontSize = 30});
    // The share of lit pixels that are only partly lit. At twice the size, edges have about twice
    // the pixels but areas four times as many, so freshly drawn glyphs come to about half the
    // share, well below the 0.65 allowed.
    const auto blurredShare = [](PixelSize size) {
        double blurred = 0;
        double lit = 0;
        const auto shot = takeScreenshot(size);
        for (const Rgba pixel : shot.pixels().data) {
            lit += pixel.g > 0;
            blurred += pixel.g > 0 && pixel.g < 255;
        }
        return blurred / lit;
    };
    // An enlarged bitmap would keep its share of edge pixels.
    EXPECT_LT(blurredShare({2272, 1280}), 0.65 * blurredShare({1136, 640}));
}

}  // namespace
}  // namespace kw::test
