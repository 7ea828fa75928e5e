/*
 * Draws floating rocks with their turf, and trees to stand on them. A rock is a stack of rings of
 * corners in space: breakRock makes the rings, paintRock joins neighbouring rings with triangles,
 * and paintFacet flattens and shades each triangle. Nothing is sorted by depth, so what is painted
 * later covers what came before. One seeded generator is handed through all the steps of a rock or
 * an island, so an added, removed or moved draw changes what follows it.
 */
#include "subjects/Island.h"

#include "kit/Palette.h"
#include "kit/Random.h"

namespace kw::art {
namespace {

constexpr Color kStoneLit = rgb(0xfbe3cf);
constexpr Color kStone = rgb(0xc9a9b8);
constexpr Color kStoneShade = rgb(0x7f78b0);
constexpr Color kBark = rgb(0x96707a);

/// A level cut through a rock: how far down it lies and how wide it is, as shares of the whole.
struct Stratum {
    double depth;
    double width;
};

using Profile = std::vector<Stratum>;
using Corners = std::vector<Vector>;

struct Rock {
    Point top;
    double radius;
    double depth;
    double tilt;
    int sides;
};

// Returns one ring per level, each with `rock.sides` corners, in a space where x runs right, y up
// and z towards the viewer.
std::vector<Corners> breakRock(const Rock& rock, const Profile& profile, Random& random) {
    std::vector<Corners> strata;
    for (const auto& [depth, width] : profile) {
        // A flat top and a tip stay free of jitter. A width of 0 brings all corners of a ring
        // together in one point, which closes the rock.
        const double roughness = depth > 0 && width > 0 ? 1 : 0;
        // The size is read before the new ring is added, so it is this level's own index. Odd
        // rings are turned by half a side, which paintRock relies on when it chooses its
        // triangles.
        const double twist = strata.size() % 2 == 0 ? 0 : 0.5;
        Corners& corners = strata.emplace_back();
        for (int side = 0; side < rock.sides; ++side) {
            // Neighbours stay at least 1 - 2 * 0.22 = 0.56 of a side apart, so corners never
            // change places.
            const double turn = (side + twist + random.between(-0.22, 0.22)) / rock.sides;
            const double out = width * (1 + roughness * random.between(-0.13, 0.08));
            const double down = depth + roughness * random.between(-0.05, 0.05);
            const Point across = polar(rock.radius * out, 360 * turn);
            corners.push_back({across.x, -rock.depth * down, across.y});
        }
    }
    return strata;
}

void paintFacet(Canvas& canvas, const Rock& rock, Vector a, Vector b, Vector c) {
    const Vector facing = (b - a).cross(c - a);
    // The line of sight of the flattening below is (0, tilt, 1), so facets turned away from it are
    // dropped. This also drops triangles without area, such as those at a tip, before `unit` would
    // meet a zero vector.
    if (facing.z + facing.y * rock.tilt <= 0) return;

    // The low sun and the clouds below light the underside more than the sky does.
    constexpr Vector kToLowSun{-0.8, 0.1, 0.59};
    const double light = facing.unit().dot(kToLowSun);
    const Color color = light > 0.35 ? mix(kStone, kStoneLit, ramp(0.3, 0.95, light))
                                     : mix(kStone, kStoneShade, ramp(0.4, -0.6, light));
    Line outline;
    for (const Vector corner : {a, b, c, a}) {
        outline.push_back(rock.top + Point{corner.x, corner.z * rock.tilt - corner.y});
    }
    const Rect height{0, rock.top.y, 0, rock.depth};
    // Facets overlap by a hair, or the sky would show through their seams.
    canvas.fill(Path(outline) + Path::stroke(outline, 0.5),
                Paint::vertical(height, color, mix(color, kStoneShade, 0.4)));
}

void paintRock(Canvas& canvas, const Rock& rock, const Profile& profile, Random& random) {
    const std::vector<Corners> strata = breakRock(rock, profile, random);
    // Goes from the tip upwards, so that upper bands cover lower ones. The profile needs at least
    // one level, or the unsigned count would wrap.
    for (size_t level = strata.size() - 1; level > 0; --level) {
        const Corners& upper = strata[level - 1];
        const Corners& lower = strata[level];
        for (int side = 0; side < rock.sides; ++side) {
            const int next = (side + 1) % rock.sides;
            // Here the lower ring is half a side ahead, so lower[side] lies between upper[side]
            // and upper[next]. On even levels the upper ring is ahead, and lower[next] lies
            // between the two instead. The corners are ordered so that each facet's normal points
            // outwards.
            if (level % 2 == 1) {
                paintFacet(canvas, rock, upper[side], upper[next], lower[side]);
                paintFacet(canvas, rock, upper[next], lower[next], lower[side]);
            } else {
                paintFacet(canvas, rock, upper[side], upper[next], lower[next]);
                paintFacet(canvas, rock, upper[side], lower[next], lower[side]);
            }
        }
    }
}

/// The turf's edge, which hangs over the rock in rounded tongues.
Path overhang(const Island& island, Random& random) {
    const double drop = 1.2 + island.radius * 0.045;
    const double radiusY = island.radius * island.tilt;
    Path edge =
        Path::ellipse(island.top + Point{0, drop * 0.6}, island.radius, radiusY + drop * 0.5);
    for (double across = -0.9; across < 0.9;
         across += random.between(1.5, 2.3) * drop / island.radius) {
        const Point root =
            island.top + Point{across * island.radius, radiusY * std::sqrt(1 - across * across)};
        const double length = drop * random.between(0.5, 1.7) * (1 - 0.5 * across * across);
        edge =
            edge + Path::stroke({root, root + Point{0, length}}, drop * random.between(1.5, 2.1));
    }
    return edge;
}

Paint lightFromLeft(Rect box, Color color) {
    return Paint::linear(box.at(0.1, 0.1), box.at(0.95, 0.8),
                         {{0, lit(color, 0.35)}, {0.45, color}, {1, shaded(color, 0.5)}});
}

// The trunk goes only halfway up `height`, so the crown has to be painted after it to hide its
// end.
void paintTrunk(Canvas& canvas, Point foot, double height) {
    canvas.glow(foot + Point{height * 0.1, 0}, height * 0.34, height * 0.07, kShadow.alpha(0.3));
    canvas.fill(Path::stroke({foot, foot - Point{0, height / 2}}, height * 0.075), kBark);
}

}  // namespace

void paintIsland(Canvas& canvas, const Island& island) {
    const Profile profile{{0, 0.95}, {0.17, 0.9}, {0.38, 0.68}, {0.6, 0.45}, {0.8, 0.22}, {1, 0}};
    const Profile spur{{0, 1}, {0.42, 0.92}, {0.72, 0.52}, {1, 0}};
    Random random(island.seed);

    for (const double side : {-1.0, 1.0}) {
        const Rock rock{island.top + Point{side * island.radius * 0.5, 0}, island.radius * 0.36,
                        island.depth * random.between(0.55, 0.76), island.tilt, 7};
        paintRock(canvas, rock, spur, random);
    }
    const int sides = island.radius > 50 ? 15 : 11;
    const Rock rock{island.top, island.radius, island.depth, island.tilt, sides};
    paintRock(canvas, rock, profile, random);

    const Path edge = overhang(island, random);
    const Rect under{island.top.x - island.radius * 0.84, island.top.y, island.radius * 1.68,
                     island.depth};
    // Holds the shadow to the upper width of the rock, as it would otherwise darken the sky on
    // either side.
    canvas.clipped(Path::rect(under), [&](Canvas&) {
        canvas.castShadow(edge, {kShadow.alpha(0.25), {0, 0.6 + island.radius * 0.02}, 0.6});
    });
    canvas.fill(edge, lightFromLeft(edge.bounds(), shaded(island.turf, 0.18)));

    const Path lawn = Path::ellipse(island.top, island.radius * 0.985, island.radius * island.tilt);
    canvas.fill(lawn, Paint::linear(lawn.bounds().at(0, 0), lawn.bounds().at(1, 1),
                                    {{0, lit(island.turf, 0.55)}, {1, lit(island.turf, 0.12)}}));
}

void paintPebble(Canvas& canvas, Point center, double radius, unsigned seed) {
    Random random(seed);
    const Rock rock{center - Point{0, radius}, radius, radius * 2.4, 0.16, 6};
    // Width 0 at both ends closes the stone above and below. With a radius of 10 it reaches from
    // 10 above `center` to 14 below.
    paintRock(canvas, rock, {{0, 0}, {0.2, 0.85}, {0.5, 0.9}, {1, 0}}, random);
}

void paintTree(Canvas& canvas, Point foot, double height, Color leaves) {
    struct Tuft {
        Point place;
        double radius;
    };
    paintTrunk(canvas, foot, height);
    // Places and radii are shares of the height, measured from the foot. The top tuft reaches
    // -0.73 - 0.27 = -1, so the tree is exactly `height` tall.
    for (const auto& [place, radius] :
         {Tuft{{0.02, -0.73}, 0.27}, Tuft{{0.2, -0.5}, 0.21}, Tuft{{-0.17, -0.51}, 0.23}}) {
        const Path tuft = Path::circle(foot + place * height, radius * height);
        canvas.fill(tuft, lightFromLeft(tuft.bounds(), leaves));
    }
}

void paintCypress(Canvas& canvas, Point foot, double height, Color leaves) {
    paintTrunk(canvas, foot, height * 0.6);
    const Path crown = Path(curve({{0, -1},
                                   {0.12, -0.85},
                                   {0.36, -0.12},
                                   {0, -0.12},
                                   {-0.36, -0.12},
                                   {-0.12, -0.85},
                                   {0, -1}}))
                           .at(foot, height);
    canvas.fill(crown, lightFromLeft(crown.bounds(), leaves));
}

}  // namespace kw::art
