#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Display.h"

namespace kw {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace kw

namespace kw::test {

/// A frame from the real renderer. Where nothing was drawn it is black.
class Screenshot {
public:
    Screenshot(Pixels pixels, const Transform& contentToPixels)
        : pixels_(std::move(pixels)), contentToPixels_(contentToPixels) {}

    /// The pixel at a point in content units. Throws for a point outside the frame.
    Color colorAt(Vec2 point) const;
    /// The box, in content units, around the pixels within `area` that clearly differ from
    /// `background`. Absent when there are none.
    std::optional<Bounds> inkBounds(const Bounds& area, Color background = Color::gray(0)) const;

    const Pixels& pixels() const { return pixels_; }
    /// Writes a PNG file.
    void save(const std::string& path) const;

private:
    Pixels pixels_;
    Transform contentToPixels_;
};

/// A window that nobody sees, with the real renderer on it. It needs no display server. Keep one to
/// take several screenshots quickly, or to count frames.
class HiddenWindow {
public:
    /// Absent: the size of the running engine's device.
    explicit HiddenWindow(std::optional<PixelSize> size = {});
    ~HiddenWindow();

    Display& display();
    Screenshot screenshot();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The stage as it is now, in a window of the device's size unless another is given.
Screenshot takeScreenshot(std::optional<PixelSize> size = {});

/// Matches a colour whose red, green and blue are each within `tolerance` of those expected.
::testing::Matcher<Color> looksLike(Color expected, double tolerance = 0.02);

}  // namespace kw::test
