#pragma once

#include "kit/Palette.h"
#include "subjects/Island.h"

/// The world of the game: a pale dawn above the clouds, and the room that the board stands in.
namespace kw::art {

/// The largest area that any screen shows, which the dawn is composed on.
constexpr Rect kWorld{0, 0, 568, 384};

/// The island in the middle of the dawn, on which the start key stands.
constexpr Island kMiddleIsland{
    .top = {284, 266}, .radius = 88, .depth = 92, .turf = rgb(0xa5dcae), .seed = 12, .tilt = 0.27};

/// Fills `area` with the colours of the dawn sky.
void paintSky(Canvas& canvas, Rect area);
/// Draws a bank of cloud whose billows run along the top of `area`.
void paintCloudBank(Canvas& canvas, Rect area, double billow, Color top, Color bottom,
                    unsigned seed);
/// Draws the whole dawn over `kWorld`.
void paintDawn(Canvas& canvas);

/// Fills the canvas with the room's wall and glossy floor, as a screen that covers `area` shows
/// them. They vary only from top to bottom, so a narrow strip can be stretched.
void paintRoom(Canvas& canvas, Rect area);

/// Draws rolling hills in shades of `tone` across `area`, for the foot of a card.
void paintHills(Canvas& canvas, Rect area, const Tone& tone);

/// Draws the game's name in a box of 190 x 59 units around `center`.
void paintTitle(Canvas& canvas, Point center);

}  // namespace kw::art
