#pragma once

#include "kit/Canvas.h"

namespace kw::art {

/// A thick glazed ring that lies flat, seen from a little above. Lengths are as they appear.
struct Ring {
    Point center;
    double radius = 0;
    double thickness = 0;   ///< Rings stacked this far apart touch.
    double rounding = 0;    ///< The radius of its upper and lower edges.
    double holeRadius = 0;  ///< 0 makes it solid.
    double tilt = 0.21;     ///< How much flatter than wide a level circle looks.
    Color color;

    /// The middle of its upper face.
    Point top() const { return center - Point{0, thickness / 2}; }
    Path silhouette() const;
    /// `flat`, drawn around the origin, as it looks when wrapped around the front of the rim.
    Path wrapped(const Path& flat) const;
};

/// A ring whose edges are as round as they can be and whose silhouette fills `box`.
Ring ringFilling(Rect box, double holeRadius, Color color);

void paintRing(Canvas& canvas, const Ring& ring);

/// Runs `painter` but leaves out what a pole through the ring would hide. Drawn over the pole, and
/// that over the ring's rear half, it makes the pole pass through the hole.
void paintBeforePole(Canvas& canvas, const Ring& ring, const Painter& painter);

/// Draws an upright pole from `top` down to the middle of its foot.
void paintPole(Canvas& canvas, Point top, double footY, double radius, Color color);

}  // namespace kw::art
