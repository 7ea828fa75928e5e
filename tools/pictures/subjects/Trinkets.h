#pragma once

#include "kit/Canvas.h"

/// Small objects that several screens show.
namespace kw::art {

/// Draws a gold star that fills `frame`; `turn` narrows it as if turned that many degrees.
void paintStar(Canvas& canvas, Rect frame, double turn = 0);
/// Draws the hollow that such a star fits into.
void paintStarSocket(Canvas& canvas, Rect frame, Color floor);

/// Painters of the two above that fill their canvas, but for `margin`.
Painter goldStar(double margin = 0);
Painter starSocket(Color floor);

/// Draws a four-pointed glint in a halo of `color`.
void paintSparkle(Canvas& canvas, Point center, double radius, Color color);
/// Draws a lit bulb, the sign for a solution, about twice `size` tall.
void paintBulb(Canvas& canvas, Point center, double size, double degrees = 0);
/// Draws a padlock about twice `size` tall.
void paintPadlock(Canvas& canvas, Point center, double size);

}  // namespace kw::art
