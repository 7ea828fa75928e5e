/*
 * Checks how the window fills the bands beside the visible area when its shape differs from the
 * scene's. Each test builds a scene on the stage, draws it in a hidden window and examines the
 * screenshot: `faultsOf` tests the rule that every band must keep, and `bandColor` samples four
 * places to compare with the expected background. The fixture's helpers build backgrounds and
 * covers. The last test keeps one window through several screenshots, because it is about what the
 * bands remember from frame to frame.
 */
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/Format.h"
#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "support/platform/EngineTest.h"
#include "support/platform/Pictures.h"
#include "support/platform/Screenshot.h"

namespace kw::test {
namespace {

constexpr Color kSky = {0.72, 0.78, 0.92};
constexpr Color kRed = {1, 0, 0};
constexpr Color kOrange = {1, 0.55, 0};
constexpr Color kPurple = {0.5, 0.1, 0.7};
constexpr Color kBlack = Color::gray(0);
/// At one pixel a unit, the visible area of 568 x 320 units has a band of 140 pixels above and
/// below it in the first, and of 316 pixels on either side in the second.
constexpr PixelSize kTall = {568, 600};
// 1200 - 568 = 632 pixels are left over, 316 on either side.
constexpr PixelSize kWide = {1200, 320};
constexpr int kTallBand = 140;
constexpr int kWideBand = 316;
/// The visible area, in units.
constexpr Bounds kArea = {-44, 0, 524, 320};

class BandsTest : public EngineTest {
protected:
    static Group& root() { return stage().root(); }

    static void addBox(const Bounds& box, Color fill) {
        root().add<Rect>({.x = box.center().x,
                          .y = box.center().y,
                          .width = box.width(),
                          .height = box.height(),
                          .fill = fill});
    }
    /// Over exactly the visible area.
    static void addGradientBackground(Color from, Color to, GradientDirection direction) {
        // Unlike the plain backgrounds it ends at the visible area, so the gradient's end colours
        // lie right at the edges where the bands begin.
        root()
            .add<Rect>({.x = kArea.center().x,
                        .y = kArea.center().y,
                        .width = kArea.width(),
                        .height = kArea.height()})
            ->setFillGradient({from, to, direction});
    }
    // A higher position is nearer the front. The default lies beyond the few children of these
    // scenes and so puts the rectangle on top, while position 1 puts it at the back.
    static Ref<Rect> addBackground(Color fill, int position = 1000) {
        // Centred on the origin, it reaches from -1000 to 1000 both ways and so covers the visible
        // area with plenty to spare.
        const auto background = make<Rect>({.width = 2000, .height = 2000, .fill = fill});
        root().insertAt(position, background);
        return background;
    }

    /// A picture of 60 x 34 pixels, shown ten times as large over all the visible area.
    static void addPictureBackground(const std::function<Rgba(int x, int y)>& pixelAt) {
        // Ten times as large, the picture measures 600 x 340 units against 568 x 320, so it
        // overhangs by 16 at the left and right and by 10 at the top and bottom.
        writePicture("background.png", {60, 34}, pixelAt);
        auto image = root().insert(Image::fromFile({"background.png", Directory::Temporary}));
        image->setPosition(kArea.center());
        image->setScale(10, 10);
    }

    /// What breaks the rule of the bands: a pixel that is near-black, a line across a band that
    /// differs from the middle one, or a step between neighbouring lines along it. Empty when none.
    static std::string faultsOf(const Screenshot& shot) {
        const Pixels& pixels = shot.pixels();
        const bool isTall = pixels.size == kTall;
        const int band = isTall ? kTallBand : kWideBand;
        const int length = isTall ? pixels.size.width : pixels.size.height;
        const int end = isTall ? pixels.size.height : pixels.size.width;
        // Turns a position across and along a band into x and y, so that the loops below serve
        // both window shapes: across is y in the tall window and x in the wide one.
        const auto at = [&](int across, int along) {
            return isTall ? pixels.at(along, across) : pixels.at(across, along);
        };
        const auto differ = [](Rgba a, Rgba b, int most) {
            return std::abs(a.r - b.r) > most || std::abs(a.g - b.g) > most ||
                   std::abs(a.b - b.b) > most;
        };
        // In the tall window these are rows 0 to 139 and 460 to 599.
        for (const auto& [first, last] : {std::pair{0, band}, std::pair{end - band, end}}) {
            for (int across = first; across < last; ++across) {
                for (int along = 0; along < length; ++along) {
                    const Rgba pixel = at(across, along);
                    // Comparing with the middle line instead of the neighbouring one keeps a slow
                    // drift across the band from slipping through.
                    const Rgba middle = at((first + last) / 2, along);
                    // Weighted brightness below 0.28 * 255 = 71.4 counts as near-black. Black
                    // itself gives 0, while a sky of 0.72, 0.78 and 0.92 gives about 198.
                    if (0.2126 * pixel.r + 0.7152 * pixel.g + 0.0722 * pixel.b < 0.28 * 255) {
                        return format("Near-black at %d across, %d along", across, along);
                    }
                    // One level of difference is left for rounding.
                    if (differ(pixel, middle, 1)) {
                        return format("A line differs at %d across, %d along", across, along);
                    }
                    // The first pixel of a line has no neighbour before it. A gradient passes
                    // easily: a change of 0.2 is 51 levels, spread over 568 pixels.
                    if (along > 0 && differ(pixel, at(across, along - 1), 2)) {
                        return format("A step at %d across, %d along", across, along);
                    }
                }
            }
        }
        return {};
    }
};

/// Where a band is looked at, halfway across it: at the start, middle and end of the band above or
/// left of the visible area, and in the middle of the one opposite.
enum Place { Start, Middle, End, Opposite };

Color bandColor(const Screenshot& shot, Place place) {
    const Pixels& pixels = shot.pixels();
    const bool isTall = pixels.size == kTall;
    const int band = isTall ? kTallBand : kWideBand;
    const int length = isTall ? pixels.size.width : pixels.size.height;
    const int end = isTall ? pixels.size.height : pixels.size.width;
    // In the tall window, row 70 or, for the band opposite, row 600 - 70 = 530.
    const int across = place == Opposite ? end - band / 2 : band / 2;
    // Middle and Opposite both take the halfway point, pixel 284 of 568 in the tall window.
    const int along = place == Start ? 0 : place == End ? length - 1 : length / 2;
    const Rgba pixel = isTall ? pixels.at(along, across) : pixels.at(across, along);
    return Color::bytes(pixel.r, pixel.g, pixel.b);
}

TEST_F(BandsTest, CarryTheBackgroundOnCalmly) {
    const Color dawn = {0.9, 0.75, 0.7};
    const Color dusk = {0.7, 0.75, 0.9};
    // The mean of dawn and dusk, for instance (0.9 + 0.7) / 2 = 0.8 in red.
    const Color middle = {0.8, 0.75, 0.8};
    // The mean of the white and dark red columns of the picture below: in red (255 + 127) / 2 =
    // 191, which is 0.75 of 255.
    const Color stripes = {0.75, 0.55, 0.55};
    const Color lake = {0.6, 0.8, 0.95};
    const Color zenith = {0.4, 0.5, 0.9};
    const Color horizon = {1, 0.9, 0.8};
    const struct {
        const char* what;
        PixelSize window;
        std::function<void()> scene;
        /// By `Place`.
        std::optional<std::array<Color, 4>> expected;
    } cases[] = {
        {"A HUD and a card at the edges", kTall,
         [] {
             // The boxes on top touch the upper and lower edges of the area, yet their colours
             // must not run on into the bands.
             addBackground(kSky);
             addBox({kArea.xMin, 0, kArea.xMax, 30}, kRed);
             addBox({100, 280, 160, 330}, kOrange);
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"Pack cards at the sides", kWide,
         [] {
             // The cards reach 5 units beyond the sides and cover 260 of the 320 units of each
             // edge, so taking the commonest colour along the edge would give the wrong answer.
             addBackground(kSky);
             addBox({kArea.xMin - 5, 40, kArea.xMin + 80, 300}, kOrange);
             addBox({kArea.xMax - 80, 40, kArea.xMax + 5, 300}, kPurple);
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"A gradient across the screen", kTall,
         [&] { addGradientBackground(dawn, dusk, GradientDirection::Right); },
         std::array{dawn, middle, dusk, middle}},
        {"A sky that pales downwards, whose very edges the bands continue", kTall,
         [&] { addGradientBackground(zenith, horizon, GradientDirection::Down); },
         std::array{zenith, zenith, zenith, horizon}},
        {"A picture with stripes along the top and a lake below", kTall,
         [] {
             // The lower half, from row 17 of 34, is the lake. Above it the columns alternate
             // between dark red and white, which a band must blend, since hard stripes would count
             // as steps.
             addPictureBackground([](int x, int y) -> Rgba {
                 if (y >= 17) return {153, 204, 242, 255};
                 return x % 2 ? Rgba{127, 25, 25, 255} : kWhitePixel;
             });
         },
         std::array{stripes, stripes, stripes, lake}},
        {"A list's content, masked to a panel, that reaches far beyond the screen", kTall,
         [] {
             addBackground(kSky);
             const auto panel = root().add<Group>();
             panel->setPosition(kArea.center());
             panel->mask = newSquareMask();
             panel->maskScaleX = panel->maskScaleY = 200;
             // The rectangle alone would cover the screen, so the mask has to be reckoned with
             // before it can pass for a background.
             panel->add<Rect>({.width = 2000, .height = 2000, .fill = kRed});
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"A black cover, as at the darkest of a fade", kWide,
         [] {
             // Black would break the rule of the bands, so they have to show the sky beneath the
             // cover.
             addBackground(kSky);
             addBackground(kBlack);
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"A fading cover", kTall,
         [] {
             addBackground(kSky);
             addBackground(kBlack.withAlpha(0.6));
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"A popup's shade", kWide,
         [] {
             addBackground(kSky);
             addBackground(kOrange.withAlpha(0.5));
         },
         std::array{kSky, kSky, kSky, kSky}},
        {"A dark background", kTall,
         [] {
             // Its weighted brightness is about 0.18, below the limit of 0.28, so the bands cannot
             // repeat it as it is. No exact colour is asked for, just that the rule holds.
             addBackground({0.25, 0.15, 0.3});
         },
         std::nullopt},
        {"Nothing that covers the screen", kWide,
         [] {
             // The box takes 100 of the 568 units across. The bands may pick their colour here
             // too, as long as they are even and not near-black.
             addBox({kArea.xMin, 0, kArea.xMin + 100, 320}, kRed);
         },
         std::nullopt},
    };
    for (const auto& [what, window, scene, expected] : cases) {
        SCOPED_TRACE(what);
        // The stage is shared by the cases, so the last scene has to go before the next is built.
        // A new window for each case keeps its bands from carrying over.
        root().removeChildren();
        scene();
        const auto shot = HiddenWindow(window).screenshot();
        EXPECT_EQ(faultsOf(shot), "");
        for (const Place place : {Start, Middle, End, Opposite}) {
            if (!expected) break;
            EXPECT_THAT(bandColor(shot, place), looksLike((*expected)[place], 0.03)) << place;
        }
    }
}

TEST_F(BandsTest, PassOverADamagedPictureAndLeaveItsWarningToTheRenderer) {
    addBackground(kSky);
    addPictureBackground([](int, int) { return kWhitePixel; });
    const std::string bytes = *files().read("background.png", Directory::Temporary).bytes;
    // Cut after the image node is made but before the first frame. A PNG's signature and header
    // chunk take 33 bytes, so 40 can still tell its size but hold no pixels.
    files().write("background.png", Directory::Temporary, bytes.substr(0, 40));

    const auto shot = HiddenWindow(kTall).screenshot();
    EXPECT_THAT(bandColor(shot, Middle), looksLike(kSky));
    // Both the bands and the renderer meet the damaged picture, but one warning is enough.
    EXPECT_EQ(host.timesPrinted("background.png"), 1);
}

TEST_F(BandsTest, FollowAScreenThatChangesBehindAFadeAtItsDarkest) {
    const Color dusk = {0.9, 0.8, 0.7};
    auto home = addBackground(kSky);
    // One window serves all the screenshots below; a new one would have no earlier colour to keep.
    HiddenWindow window(kTall);
    EXPECT_THAT(bandColor(window.screenshot(), Middle), looksLike(kSky));

    auto fade = addBackground(kBlack);
    // Leaves the black fade as the only node, which is no fit source for a band.
    removeNode(home);
    EXPECT_THAT(bandColor(window.screenshot(), Middle), looksLike(kSky))
        << "With nothing beneath the fade, the bands keep what they showed";
    addBackground(dusk, 1);
    EXPECT_THAT(bandColor(window.screenshot(), Middle), looksLike(dusk))
        << "The next screen's background, as soon as it is beneath the fade";
    // A fade that pales must not tint the bands either; they stay with the background beneath it.
    fade->setFillColor(kBlack.withAlpha(0.5));
    EXPECT_THAT(bandColor(window.screenshot(), Opposite), looksLike(dusk));
}

}  // namespace
}  // namespace kw::test
