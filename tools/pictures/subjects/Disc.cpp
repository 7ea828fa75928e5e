#include "subjects/Disc.h"

#include "kit/Palette.h"

namespace kw::art {
namespace {

constexpr int kSmallestWidth = 26;
constexpr int kWidthStep = 5;
constexpr double kRounding = 6.2;
constexpr double kHoleRadius = 3.7;
constexpr double kNumeralHeight = 9.4;

int widthOf(const Disc& disc) {
    return kSmallestWidth + kWidthStep * (disc.number - 1);
}

/// Frames count sizes from "00".
std::string sizeCode(const Disc& disc) {
    return "0" + std::to_string(disc.number - 1);
}

Path numeral(const Disc& disc) {
    return Path::text(std::to_string(disc.number), kNumeralHeight).scaled(1.12, 1);
}

/// One on either side of the numeral, before they are wrapped around the rim. Even on the smallest
/// disc the shortest of them, the square and the pearl, stand 5 units tall, ten pixels at double
/// scale, so that they read at a glance; there they sit a little further out, clear of the numeral.
Path emblems(const Disc& disc) {
    const double offset = std::max(8.0, 7.6 + 1.0 * (disc.number - 1));
    const double size = std::clamp(2.9 + 0.3 * (disc.number - 1), 3.2, 3.7);
    const Path emblem = disc.suit.emblem();
    return emblem.at({-offset, 0}, size) + emblem.at({offset, 0}, size);
}

}  // namespace

Ring Disc::ring(Point center, double scale) const {
    return {.center = center,
            .radius = scale * widthOf(*this) / 2,
            .thickness = scale * kDiscStep,
            .rounding = scale * kRounding,
            .holeRadius = scale * kHoleRadius,
            .color = suit.body};
}

std::string Disc::frontFrame() const {
    return std::string(suit.name) + "piece_" + sizeCode(*this) + "_front";
}

std::string Disc::backFrame() const {
    return std::string(suit.name) + "piece_" + sizeCode(*this) + "_back";
}

std::string Disc::reflectionFrame() const {
    return std::string(suit.name) + "_blur" + sizeCode(*this);
}

std::string Disc::highlightFrame() const {
    return "highlight" + sizeCode(*this);
}

Size Disc::frameSize() const {
    // An even width puts the pole's axis on a pixel boundary for every size.
    return {(widthOf(*this) + 3) / 2 * 2, 32};
}

Size Disc::softFrameSize() const {
    return {frameSize().width + 10, 38};
}

bool Disc::mayLieOn(const Disc& below) const {
    return std::string_view(suit.name) == below.suit.name && number < below.number;
}

void paintDisc(Canvas& canvas, const Disc& disc, Point center, double scale) {
    const Ring ring = disc.ring(center, scale);
    const Path underside = ring.silhouette().moved(center * -1).scaled(0.9, 1).moved(center);
    canvas.castShadow(underside, {kShadow.alpha(0.3), Point{0.2, 1.1} * scale, 0.7 * scale});
    paintRing(canvas, ring);

    const auto press = [&](const Path& flat, double strength) {
        const Path mark = ring.wrapped(flat.at({0, -1.1 * scale}, scale));
        // Pressed in: the upper edge of the dent lies in shade, the lower one catches the light.
        canvas.fill(mark.moved(Point{-0.15, -0.35} * scale), shaded(ring.color, 0.7).alpha(0.6));
        canvas.fill(mark.moved(Point{0.15, 0.4} * scale), lit(ring.color, 0.45).alpha(0.6));
        canvas.fill(mark, mix(ring.color, disc.suit.ink, strength));
    };
    press(numeral(disc), 1);
    press(emblems(disc), 0.72);
}

void paintStack(Canvas& canvas, Point foot, double width, const std::vector<Color>& colors) {
    const double thickness = width * 0.23;
    const double poleRadius = width * 0.055;
    canvas.glow(foot + Point{width * 0.04, width * 0.04}, width * 0.66, width * 0.17,
                kShadow.alpha(0.5));

    Ring ring{.center = foot + Point{0, thickness / 2},
              .radius = width * 0.61,
              .thickness = thickness,
              .rounding = thickness * 0.42,
              .holeRadius = poleRadius * 1.1};
    for (const Color color : colors) {
        ring.center.y -= thickness;
        ring.radius -= width * 0.11;
        ring.color = color;
        paintRing(canvas, ring);
    }
    const Point mouth = ring.top() + Point{0, poleRadius * 0.1};
    paintPole(canvas, mouth - Point{0, thickness * 0.95}, mouth.y, poleRadius, kBrass);
}

}  // namespace kw::art
