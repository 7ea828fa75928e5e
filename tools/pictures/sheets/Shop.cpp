/*
 * Paints the shop's sheet: the buy key, a header ornament, the product background and four product
 * icons. The icons come from one painter that is given a list of bulbs, so a pack's look is
 * changed in the list alone.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"
#include "subjects/Trinkets.h"

namespace kw::art {
namespace {

struct Bulb {
    // Offset from the icon's middle, negative to the left.
    double x;
    double size;
    double degrees;
};

/// A fan of bulbs, the rearmost first: the larger the pack, the more of them.
Painter productIcon(const std::vector<Bulb>& bulbs) {
    return [=](Canvas& canvas) {
        const Point middle = canvas.bounds().center();
        canvas.glow(middle, 23, 17, kHoney.bottom.alpha(0.34));
        // Bulbs are painted in list order, so later ones cover earlier ones. Smaller bulbs sit
        // lower: a size of 13 is shifted by -0.5 and one of 7.5 by 3.9.
        for (const auto& [x, size, degrees] : bulbs) {
            paintBulb(canvas, middle + Point{x, (13 - size) * 0.8 - 0.5}, size, degrees);
        }
    };
}

}  // namespace

void writeShop(const Output& output) {
    constexpr Size kIcon{47, 35};
    Atlas atlas({465, 44});
    atlas.addButton("bt_buywmoney", {42, 35}, [](Canvas& canvas, Look look) {
        const Rect face = paintKey(canvas, {canvas.bounds().inset(2, 3, 4, 3), kMint, 7}, look);
        paintInk(canvas, glyph::cart().at(face.center(), 9), kMint);
    });
    atlas.add("header_decoration", {13, 13}, [](Canvas& canvas) {
        const Rect frame = canvas.bounds();
        canvas.fill(glyph::sparkle().at(frame.center(), 6.2),
                    Paint::vertical(frame, kAmber.bottom, kAmber.top));
    });
    atlas.add("product_bg", {162, 40}, [](Canvas& canvas) {
        paintWell(canvas, Path::rect(canvas.bounds().inset(0.5), 10), kDusk.bottom);
    });
    atlas.add("product_icon1", kIcon, productIcon({{0, 12.5, 0}}));
    atlas.add("product_icon2", kIcon, productIcon({{7, 11, 18}, {-5, 12.5, -10}}));
    atlas.add("product_icon3", kIcon, productIcon({{-10, 10, -24}, {10, 10, 24}, {0, 13, 0}}));
    // Pairs mirror each other in offset and angle, and the largest bulb comes last to stand in
    // front.
    atlas.add(
        "product_icon4", kIcon,
        productIcon({{-13, 7.5, -56}, {13, 7.5, 56}, {-8, 11, -22}, {8, 11, 22}, {0, 13.5, 0}}));
    output.writeAtlas("assets/ContentShop/ContentShop-sheet", atlas);
}

}  // namespace kw::art
