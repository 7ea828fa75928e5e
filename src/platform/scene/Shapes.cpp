/*
 * Turns the size, anchor and colours of shapes into fills and strokes on the canvas. Polygons and
 * lines keep their points as given and fit them to the present size whenever they are drawn or
 * measured, so a resize only has to store two numbers. The fitted points go into a buffer that
 * each call overwrites, and the span handed out is good only until the next call.
 */
#include "platform/scene/Shapes.h"

#include "platform/render/Canvas.h"

namespace kw {

namespace {

// The ends lie on opposite sides of the box and share their other coordinate, so the blend runs
// straight along one axis. A box 100 high with a central anchor and direction Down blends from (0,
// -50) to (0, 50).
Paint paintOf(const Gradient& gradient, const Bounds& box) {
    const auto between = [&](Vec2 start, Vec2 end) {
        return Paint{gradient.from, gradient.to, start, end};
    };
    switch (gradient.direction) {
        case GradientDirection::Up: return between({0, box.yMax}, {0, box.yMin});
        case GradientDirection::Left: return between({box.xMax, 0}, {box.xMin, 0});
        case GradientDirection::Right: return between({box.xMin, 0}, {box.xMax, 0});
        case GradientDirection::Down: break;
    }
    return between({0, box.yMin}, {0, box.yMax});
}

Size sizeAround(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    const Bounds box = boundsOf(points);
    return {box.width(), box.height()};
}

/// By how much a side of `natural` length must be stretched to be `wanted` long.
double stretchOf(double wanted, double natural) {
    // A flat side has nothing to stretch, and the factor 1 avoids a division by zero. A level
    // line, for one, has a natural height of 0.
    return natural > 0 ? wanted / natural : 1;
}

}  // namespace

Shape::Shape(Vec2 position, Size size, Color fill) : size_(size), fill_(fill) {
    setPosition(position);
}

// drawOutline() prefers a gradient to the plain colour, so the new colour would not show if the
// gradient stayed.
void Shape::setFillColor(Color color) {
    fill_ = color;
    gradient_.reset();
}

// The stroke comes after the fill, so that its inner half lies on top. A gradient spans the
// shape's box, whatever the outline within it.
void Shape::drawOutline(Canvas& canvas, Points outline,
                        std::span<const std::size_t> triangles) const {
    canvas.fill(outline, gradient_ ? paintOf(*gradient_, box()) : Paint{fill_}, triangles);
    canvas.stroke(outline, true, strokeWidth, strokeColor);
}

Rect::Rect(const Def& def)
    : Shape({def.x, def.y}, {def.width, def.height}, def.fill), cornerRadius(def.cornerRadius) {}

void Rect::draw(Canvas& canvas) const {
    const Bounds outline = box();
    // Limited to half the shorter side, so that opposite corners do not overlap: a 100 by 20 box
    // with a radius of 30 gets 10.
    const double radius = std::min({cornerRadius, outline.width() / 2, outline.height() / 2});
    drawOutline(canvas, canvas.roundedBox(outline, {radius, radius}));
}

Circle::Circle(const Def& def)
    : Shape({def.x, def.y}, {2 * def.radius, 2 * def.radius}, def.fill) {}

bool Circle::contains(Vec2 point) const {
    if (width() == 0 || height() == 0) return false;
    const Vec2 offset = point - box().center();
    return Vec2{offset.x / width(), offset.y / height()}.length() <= 0.5;
}

void Circle::draw(Canvas& canvas) const {
    const Bounds outline = box();
    drawOutline(canvas, canvas.roundedBox(outline, {outline.width() / 2, outline.height() / 2}));
}

// The triangles are worked out once. Their indices stay right after a resize because outline()
// keeps the number and order of the vertices.
Polygon::Polygon(const Def& def)
    : Shape({def.x, def.y}, sizeAround(def.vertices), def.fill),
      vertices_(def.vertices),
      triangles_(triangulate(def.vertices)) {}

bool Polygon::contains(Vec2 point) const {
    return encloses(outline(), point);
}

void Polygon::draw(Canvas& canvas) const {
    drawOutline(canvas, outline(), triangles_);
}

Points Polygon::outline() const {
    if (vertices_.empty()) return {};
    const Bounds natural = boundsOf(vertices_);
    const Bounds wanted = box();
    const Vec2 stretch = {stretchOf(wanted.width(), natural.width()),
                          stretchOf(wanted.height(), natural.height())};
    outline_.clear();
    for (const Vec2 vertex : vertices_) {
        // With vertices from x = 10 to 30, a width of 40 and a central anchor, the stretch is 2
        // and the box starts at -20, so a vertex at 15 lands on -10.
        outline_.push_back({wanted.xMin + (vertex.x - natural.xMin) * stretch.x,
                            wanted.yMin + (vertex.y - natural.yMin) * stretch.y});
    }
    return outline_;
}

// Points are stored relative to the first, which is itself the initial zero entry, so the path has
// a point even when none were given. Points (10, 20) and (30, 20) give the position (10, 20) and
// the entries (0, 0) and (20, 0).
Line::Line(const Def& def)
    : Shape(def.points.empty() ? Vec2{} : def.points.front(), sizeAround(def.points),
            def.strokeColor),
      firstPoint_(position()),
      points_(1) {
    strokeColor = def.strokeColor;
    strokeWidth = def.strokeWidth;
    for (std::size_t i = 1; i < def.points.size(); ++i) {
        points_.push_back(def.points[i] - firstPoint_);
    }
}

// The point is measured from where the line was created, even if the line has moved since. Taking
// on the natural size sets the stretch back to 1.
void Line::append(Vec2 point) {
    points_.push_back(point - firstPoint_);
    const Size size = sizeAround(points_);
    setWidth(size.width);
    setHeight(size.height);
}

// Measured from the path itself, since the anchored box would not match a line that starts at the
// origin.
std::optional<Bounds> Line::localBounds() const {
    return boundsOf(path());
}

void Line::draw(Canvas& canvas) const {
    canvas.stroke(path(), false, strokeWidth, strokeColor);
}

Points Line::path() const {
    const Size natural = sizeAround(points_);
    const Vec2 stretch = {stretchOf(width(), natural.width), stretchOf(height(), natural.height)};
    path_.clear();
    for (const Vec2 point : points_) {
        path_.push_back({point.x * stretch.x, point.y * stretch.y});
    }
    return path_;
}

}  // namespace kw
