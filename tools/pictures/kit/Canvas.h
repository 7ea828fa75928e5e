#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Color.h"
#include "kit/Path.h"

struct _cairo;
struct _cairo_pattern;

namespace kw::art {

/// A colour at a share of the way along a gradient.
struct Stop {
    double at;
    Color color;
};

/// What an area is filled with: one colour or a gradient.
class Paint {
public:
    Paint(Color color);  // NOLINT(google-explicit-constructor): a colour is the simplest paint.

    static Paint linear(Point from, Point to, const std::vector<Stop>& stops);
    /// From `top` at the top of `rect` to `bottom` at its bottom.
    static Paint vertical(Rect rect, Color top, Color bottom);
    static Paint radial(Point center, double radius, const std::vector<Stop>& stops);

private:
    friend class Canvas;
    Paint(_cairo_pattern* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<_cairo_pattern> pattern_;
};

/// A soft copy of a shape, set off from it.
struct Shadow {
    Color color;
    Point offset;
    double blur = 0;  ///< The standard deviation, in units.
};

class Canvas;
using Painter = std::function<void(Canvas&)>;

/// A picture being drawn. It is addressed in content units, whatever its pixel density.
class Canvas {
public:
    /// A transparent picture of `bounds` at `scale` pixels to the unit.
    Canvas(Rect bounds, double scale);

    Rect bounds() const { return bounds_; }

    void fill(const Path& path, const Paint& paint);
    void fillAll(const Paint& paint);
    /// Rubs out what is inside `path`, as thoroughly as `paint` is opaque.
    void erase(const Path& path, const Paint& paint);
    /// Draws the shadow that `path` casts, without the shape itself.
    void castShadow(const Path& path, const Shadow& shadow);
    /// Draws the shadow that the surroundings of `path` cast into it. In a light colour this is
    /// the gleam along an edge.
    void innerShadow(const Path& path, const Shadow& shadow);
    /// An elliptical patch of light or shade that dies away towards its rim.
    void glow(Point center, double radiusX, double radiusY, Color color);
    /// Covers `area` with the colours that `shader` gives, several samples to the pixel.
    void shade(Rect area, const std::function<Color(Point)>& shader);

    /// Runs `painter`, letting it touch only what is inside `path`.
    void clipped(const Path& path, const Painter& painter);
    /// Runs `painter` on a layer of its own, which is then laid on with the opacity of `mask`.
    void masked(const Paint& mask, const Painter& painter);
    /// Runs `painter` on a layer that covers `area`, which is then blurred and laid on.
    void blurred(Rect area, double blur, const Painter& painter);
    /// Washes all that has been drawn with `paint`, leaving its opacity as it is.
    void wash(const Paint& paint);

    /// Copies `picture` to `place`, and repeats its outermost pixels for `margin` units around it.
    void paste(const Canvas& picture, Point place, double margin);
    /// This picture turned a quarter clockwise.
    Canvas turned() const;
    /// Writes a PNG file; an `opaque` one has no alpha channel.
    void save(const std::string& file, bool opaque = false) const;

private:
    struct Pixels;

    Pixels pixels() const;
    /// A transparent canvas on the same pixel grid that covers `area`.
    Canvas layer(Rect area) const;
    void layOn(const Canvas& layer);
    void trace(const Path& path);
    void blur(double deviation);

    Rect bounds_;
    double scale_;
    std::unique_ptr<_cairo, void (*)(_cairo*)> context_;
};

}  // namespace kw::art
