/*
 * Paints the launch images and the icon. The launch images are cuts of different size and scale
 * from the middle of the same dawn that lies behind the home screen, with a stack of discs and the
 * title on top. The stack is shared with the icon, which sets it on a small sky of its own.
 */
#include "sheets/Sheets.h"
#include "subjects/Disc.h"
#include "subjects/Landscape.h"

namespace kw::art {
namespace {

void paintEmblem(Canvas& canvas, Point foot, double width) {
    paintStack(canvas, foot, width, {kBlueSuit.body, kRedSuit.body, kYellowSuit.body});
}

/// The middle of the dawn under the title, in landscape.
Canvas launchImage(double width, double height, double scale) {
    // The canvas is a window onto the world around its centre, so a wider image shows more of the
    // dawn at its sides while the stack and title keep their places.
    Canvas canvas(Rect::around(kWorld.center(), width, height), scale);
    paintDawn(canvas);
    paintEmblem(canvas, kMiddleIsland.top - Point{0, 2}, 96);
    paintTitle(canvas, kWorld.center() - Point{0, 90});
    return canvas;
}

// The tile is inset by 2 to leave room for its shadow, which is cast before the clip because it
// lies outside the shape. The clouds start 42 below the tile's top, at 44, and the stack's foot at
// 51.2 stands among them.
Canvas windowIcon() {
    Canvas canvas({0, 0, 64, 64}, 4);
    const Rect tile = canvas.bounds().inset(2);
    const Path shape = Path::rect(tile, 14);
    canvas.castShadow(shape, {kShadow.alpha(0.4), {0, 0.6}, 0.5});
    canvas.clipped(shape, [&](Canvas&) {
        paintSky(canvas, tile);
        canvas.glow(tile.at(0.15, 0.15), 36, 36, rgb(0xffe6e6).alpha(0.6));
        paintCloudBank(canvas, tile.inset(0, 42, 0, 0), 7, kSunlight, rgb(0xd9c6e8), 32);
        paintEmblem(canvas, tile.at(0.5, 0.82), 46);
    });
    return canvas;
}

}  // namespace

void writeLaunch(const Output& output) {
    // A phone's launch image is stored upright and turned back when it is shown.
    const Canvas phone = launchImage(480, 320, 2).turned();
    // Painted once and written under two names.
    output.writeImage("Default.png", phone, true);
    output.writeImage("Default@2x~iphone.png", phone, true);
    output.writeImage("Default~iphone.png", launchImage(480, 320, 1).turned(), true);
    output.writeImage("Default-568h@2x.png", launchImage(568, 320, 2).turned(), true);
    output.writeImage("Default-Landscape~ipad.png", launchImage(480, 360, 2), true);
    output.writeImage("Default-Landscape@2x~ipad.png", launchImage(480, 360, 3), true);
    output.writeImage("Icon.png", windowIcon(), false);
}

}  // namespace kw::art
