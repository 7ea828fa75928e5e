/*
 * Opens a hidden SDL window with a `Display` on it, captures its frame and lets tests examine the
 * pixels. A `Screenshot` keeps the pixels together with the transform from content units, so its
 * questions and answers are in content units while the search runs over whole pixels. The window
 * and display live in `HiddenWindow::Parts`, whereas a screenshot owns its data and can outlive
 * them.
 */
#include "support/platform/Screenshot.h"

#include <SDL.h>

#include <cmath>
#include <ostream>

#include "platform/base/Error.h"
#include "platform/base/Format.h"
#include "platform/system/Device.h"

namespace kw {

void PrintTo(const Color& color, std::ostream* out) {
    *out << format("(%.3f, %.3f, %.3f, %.3f)", color.r, color.g, color.b, color.a);
}

}  // namespace kw

namespace kw::test {

namespace {

// The smallest difference in one channel that `inkBounds` counts as ink; fainter traces pass for
// background.
constexpr double kClearDifference = 0.25;

// Drops the alpha, so comparisons look at red, green and blue alone.
Color colorOf(Rgba pixel) {
    return Color::bytes(pixel.r, pixel.g, pixel.b);
}

// The largest gap in one channel, not a sum: gaps of 0.1, 0.25 and 0 give 0.25.
double difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P2(IsNearColor, expected, tolerance, "looks like " + ::testing::PrintToString(expected)) {
    return difference(arg, expected) <= tolerance;
}

/// A window on one of SDL's video drivers; null takes the usual one.
class SdlWindow {
public:
    SdlWindow(const char* driver, PixelSize size) {
        // Otherwise SDL would turn an interrupt from the terminal into a quit event, and the test
        // process would not end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // On failure `window_` stays null, which callers must test through `get`.
        if (SDL_VideoInit(driver) != 0) return;
        window_ = SDL_CreateWindow("Tovalo", 0, 0, size.width, size.height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() {
        if (window_) SDL_DestroyWindow(window_);
        SDL_VideoQuit();
    }

    SDL_Window* get() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace

Color Screenshot::colorAt(Vec2 point) const {
    const Vec2 pixel = contentToPixels_.apply(point);
    // Checked before the casts, which would round -0.5 to the valid index 0. The upper limits are
    // excluded because indices end at the size minus one.
    check(pixel.x >= 0 && pixel.x < pixels_.size.width && pixel.y >= 0 &&
              pixel.y < pixels_.size.height,
          "The point lies outside the screenshot");
    return colorOf(pixels_.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

std::optional<Bounds> Screenshot::inkBounds(const Bounds& area, Color background) const {
    const Bounds frame = {0, 0, 1.0 * pixels_.size.width, 1.0 * pixels_.size.height};
    // Clipping keeps every index below inside the picture, even when `area` reaches beyond it.
    const Bounds searched = contentToPixels_.apply(area).clippedTo(frame);
    std::optional<Bounds> ink;
    // Pixels that are only partly covered count as well: from 2.5 to 4.2 the rows 2, 3 and 4 are
    // searched.
    for (int y = static_cast<int>(searched.yMin); y < searched.yMax; ++y) {
        for (int x = static_cast<int>(searched.xMin); x < searched.xMax; ++x) {
            if (difference(colorOf(pixels_.at(x, y)), background) < kClearDifference) continue;
            // A pixel is a unit square, so a lone one at (3, 5) gives a box from (3, 5) to (4, 6),
            // not an empty one.
            const Bounds pixel = {1.0 * x, 1.0 * y, x + 1.0, y + 1.0};
            ink = ink.value_or(pixel).unitedWith(pixel);
        }
    }
    return ink ? std::optional(contentToPixels_.inverse().apply(*ink)) : std::nullopt;
}

void Screenshot::save(const std::string& path) const {
    check(writePng(pixels_, path), concat("Cannot write ", path));
}

struct HiddenWindow::Parts {
    explicit Parts(PixelSize size) {
        // SDL has one video driver per process, and starting another would shut down the one in
        // use.
        check(!SDL_GetCurrentVideoDriver(), "Only one hidden window can be open at a time");
        window.emplace("offscreen", size);
        // `emplace` destroys the failed attempt first, so its `SDL_VideoQuit` runs before the
        // usual driver starts.
        if (!window->get()) window.emplace(nullptr, size);
        if (!window->get()) fail(concat("Cannot open a window: ", SDL_GetError()));
        display.emplace(window->get(), DisplayDef{.isVsynced = false});
    }

    // Declared before the display so that it is destroyed after it: the display was made on this
    // window.
    std::optional<SdlWindow> window;
    std::optional<Display> display;
};

// `value_or` evaluates its argument in any case, so the device is asked for its profile even when
// a size is given.
HiddenWindow::HiddenWindow(std::optional<PixelSize> size)
    : parts_(std::make_unique<Parts>(size.value_or(
          PixelSize{device().profile().pixelWidth, device().profile().pixelHeight}))) {}

HiddenWindow::~HiddenWindow() = default;

Display& HiddenWindow::display() {
    return *parts_->display;
}

Screenshot HiddenWindow::screenshot() {
    return {display().capture(), display().contentToPixels()};
}

Screenshot takeScreenshot(std::optional<PixelSize> size) {
    return HiddenWindow(size).screenshot();
}

::testing::Matcher<Color> looksLike(Color expected, double tolerance) {
    return IsNearColor(expected, tolerance);
}

}  // namespace kw::test
