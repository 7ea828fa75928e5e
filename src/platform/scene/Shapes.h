#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/scene/Node.h"

namespace kw {

/// The way from a gradient's first colour to its second.
enum class GradientDirection { Down, Up, Left, Right };

struct Gradient {
    Color from;
    Color to;
    GradientDirection direction = GradientDirection::Down;
};

/// A filled outline with smooth edges and an optional stroke, which straddles the outline.
class Shape : public Node {
public:
    Color strokeColor;
    double strokeWidth = 0;

    Color fillColor() const { return fill_; }
    /// Replaces a gradient too.
    void setFillColor(Color color) override;
    void setFillGradient(const Gradient& gradient) { gradient_ = gradient; }
    const std::optional<Gradient>& fillGradient() const { return gradient_; }

    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

protected:
    Shape(Vec2 position, Size size, Color fill);

    Bounds box() const { return anchoredBox(size_); }
    /// Fills and strokes. Only an outline that is not convex needs `triangles`.
    void drawOutline(Canvas& canvas, std::span<const Vec2> outline,
                     std::span<const std::size_t> triangles = {}) const;

private:
    Size size_;
    Color fill_;
    std::optional<Gradient> gradient_;
};

struct RectDef {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    Color fill;
};

/// A rectangle, with rounded corners if it is given a radius.
class Rect : public Shape {
public:
    using Def = RectDef;
    explicit Rect(const Def& def);

    double cornerRadius;

    void draw(Canvas& canvas) const override;
};

struct CircleDef {
    double x = 0;
    double y = 0;
    double radius = 0;
    Color fill;
};

class Circle : public Shape {
public:
    using Def = CircleDef;
    explicit Circle(const Def& def);

    bool contains(Vec2 point) const override;
    void draw(Canvas& canvas) const override;
};

struct PolygonDef {
    double x = 0;
    double y = 0;
    /// A simple outline, convex or not. The box around it is what the anchor refers to.
    std::vector<Vec2> vertices;
    Color fill;
};

class Polygon : public Shape {
public:
    using Def = PolygonDef;
    explicit Polygon(const Def& def);

    bool contains(Vec2 point) const override;
    void draw(Canvas& canvas) const override;

private:
    /// The vertices, fitted to the present size and anchor.
    std::span<const Vec2> outline() const;

    std::vector<Vec2> vertices_;
    std::vector<std::size_t> triangles_;
    mutable std::vector<Vec2> outline_;
};

struct LineDef {
    /// In the parent's coordinates. The first becomes the line's position; the anchor is ignored.
    std::vector<Vec2> points;
    Color strokeColor;
    double strokeWidth = 1;
};

/// Straight strokes from point to point.
class Line : public Shape {
public:
    using Def = LineDef;
    explicit Line(const Def& def);

    void append(Vec2 point);

    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    /// The points, stretched to the present size.
    std::span<const Vec2> path() const;

    Vec2 firstPoint_;
    std::vector<Vec2> points_;  ///< From the first.
    mutable std::vector<Vec2> path_;
};

}  // namespace kw
