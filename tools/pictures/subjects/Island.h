#pragma once

#include "kit/Canvas.h"

namespace kw::art {

/// A floating rock under a cap of turf.
struct Island {
    Point top;  ///< The middle of the turf.
    double radius = 0;
    double depth = 0;  ///< From the turf down to the tip of the rock.
    Color turf;
    unsigned seed = 1;   ///< Decides how the rock is broken.
    double tilt = 0.16;  ///< How much flatter than wide the turf looks.
};

void paintIsland(Canvas& canvas, const Island& island);

/// Draws a loose stone adrift.
void paintPebble(Canvas& canvas, Point center, double radius, unsigned seed);
/// Draws a round-crowned tree that stands on `foot`.
void paintTree(Canvas& canvas, Point foot, double height, Color leaves);
/// Draws a slim, pointed tree that stands on `foot`.
void paintCypress(Canvas& canvas, Point foot, double height, Color leaves);

}  // namespace kw::art
