/*
 * Paints the keys, wells and panels that the sheets share, and makes painters for buttons. A
 * button's painter fits a key's body into the canvas, has paintKey lay down its shadow, lip, face
 * and shading, and sets any glyph by the face that comes back. A pressed face lies lower, so the
 * glyph sinks with it. Nothing is kept between calls, as painters hold copies of what they need.
 */
#include "subjects/Controls.h"

#include "subjects/Glyphs.h"

namespace kw::art {
namespace {

constexpr double kIconKeyHeight = 32;
/// The share of its lip by which a pressed key sinks.
constexpr double kSinking = 0.75;

/// A label is centred on the frame, so the face is kept as near to that as the lip allows.
Key keyForLabel(Rect frame, const Tone& tone) {
    // In a frame 48 high the face runs from 3 to 43, so its middle is at 23 against the frame's
    // 24.
    return {frame.inset(1.5, frame.height > 36 ? 3 : 1.5, 1.5, 2.5), tone, kCornerRadius, 2.5};
}

Point middleOf(Canvas& canvas, const Key& key, Look look) {
    return paintKey(canvas, key, look).center();
}

}  // namespace

Rect keyBody(Rect frame) {
    // The larger margin below leaves room for the shadow.
    return frame.inset(1.5, 1, 1.5, 3);
}

Rect paintKey(Canvas& canvas, const Key& key, Look look,
              const std::function<void(Rect face)>& decorate) {
    const bool pressed = look == Look::Pressed;
    // With a lip of 2.5 a pressed key sinks by 1.875. The body's top comes down by that much and
    // its foot stays, while the lip left in sight shrinks to 0.625, so the face keeps its height.
    const double sunk = pressed ? key.lip * kSinking : 0;
    const Rect body = key.body.inset(0, sunk, 0, 0);
    const Rect face = body.inset(0, 0, 0, key.lip - sunk);
    const Path faceShape = Path::rect(face, key.radius);

    canvas.castShadow(Path::rect(body.inset(0.6, 1, 0.6, 0), key.radius),
                      {kShadow.alpha(0.34), {0.1, pressed ? 0.4 : 1.1}, pressed ? 0.5 : 0.8});
    // Starts half a unit below the face's top, so that the lip's colour does not fringe the upper
    // edge.
    canvas.fill(Path::rect(body.inset(0, 0.5, 0, 0), key.radius),
                Paint::linear(body.at(0, 0), body.at(1, 0),
                              {{0, key.tone.lip}, {1, shaded(key.tone.lip, 0.2)}}));
    canvas.fill(faceShape, Paint::vertical(face, key.tone.top, key.tone.bottom));
    // Decoration is clipped to the face and comes before the shading, which therefore lies over
    // it.
    if (decorate) canvas.clipped(faceShape, [&](Canvas&) { decorate(face); });

    canvas.innerShadow(faceShape, {key.tone.lip.alpha(0.45), {-0.4, -0.5}, 0.7});
    if (pressed) {
        canvas.fill(faceShape, key.tone.lip.alpha(0.16));
        canvas.innerShadow(faceShape, {key.tone.lip.alpha(0.7), {0.3, 1}, 0.9});
    } else {
        canvas.innerShadow(faceShape, {kWhite.alpha(0.55), {0.5, 1}, 0.4});
    }
    return face;
}

void paintInk(Canvas& canvas, const Path& mark, const Tone& tone) {
    // Green stands in for brightness here. Ink paler than the face gets a dark shadow, and darker
    // ink a white one.
    const bool paleInk = tone.ink.g > tone.top.g;
    canvas.castShadow(mark, {paleInk ? tone.lip.alpha(0.8) : kWhite.alpha(0.75), {0.2, 0.9}, 0.3});
    canvas.fill(mark, tone.ink);
}

void paintWell(Canvas& canvas, const Path& shape, Color floor) {
    // Cast before the floor is filled, which covers all of it but a thin pale edge along the lower
    // side.
    canvas.castShadow(shape, {kWhite.alpha(0.4), {0.2, 0.8}, 0.3});
    canvas.fill(shape, floor);
    canvas.innerShadow(shape, {shaded(floor, 0.9).alpha(0.7), {0.4, 1.1}, 0.8});
}

ButtonPainter labelKey(const Tone& tone) {
    return [=](Canvas& canvas, Look look) {
        paintKey(canvas, keyForLabel(canvas.bounds(), tone), look);
    };
}

ButtonPainter labelKey(const Tone& tone, const Path& glyph, double glyphSize) {
    return [=](Canvas& canvas, Look look) {
        const Rect face = paintKey(canvas, keyForLabel(canvas.bounds(), tone), look);
        // The glyph is placed from the right edge, which leaves the left for a label. At size 8
        // its centre is 20 units in.
        paintInk(canvas, glyph.at(face.at(1, 0.5) - Point{glyphSize + 12, 0}, glyphSize), tone);
    };
}

ButtonPainter iconKey(const Tone& tone, const Path& glyph, double glyphSize) {
    return [=](Canvas& canvas, Look look) {
        const Rect frame = canvas.bounds();
        // Evens out tall frames so that the body is 32 high: a frame of 48 gives up 6 more at top
        // and bottom. Lower frames give 0, and the body just fills them.
        const double spare = std::max(0.0, (frame.height - 4 - kIconKeyHeight) / 2);
        const Rect body = keyBody(frame).inset(0, spare, 0, spare);
        paintInk(canvas, glyph.at(middleOf(canvas, {body, tone}, look), glyphSize), tone);
    };
}

ButtonPainter roundKey(const Tone& tone, const Path& glyph, double glyphSize) {
    return [=](Canvas& canvas, Look look) {
        const Rect room = keyBody(canvas.bounds());
        const double lip = room.height / 13;
        // With the lip taken off the height, the face is as wide as it is high, and half of that
        // as radius makes it a circle. A room of 39 gives a lip of 3 and a face of 36.
        const double diameter = room.height - lip;
        const Key key{Rect::around(room.center(), diameter, room.height), tone, diameter / 2, lip};
        paintInk(canvas, glyph.at(middleOf(canvas, key, look), glyphSize), tone);
    };
}

ButtonPainter closeKey() {
    return roundKey(kCoral, glyph::cross(), 6.4);
}

ButtonPainter menuKey() {
    return iconKey(kTeal, glyph::grid(), 9);
}

ButtonPainter retryKey() {
    return iconKey(kTeal, glyph::retry(), 9.4);
}

void addVideoKeys(Atlas& atlas) {
    atlas.addButton("bt_watch", {102, 48}, labelKey(kMint, glyph::play(), 8));
    atlas.addButton("bt_unavailablebig", {102, 48}, labelKey(kMist));
    atlas.addButton("bt_unavailablesmall", {86, 42}, labelKey(kIvory));
}

void paintPanel(Canvas& canvas, Rect frame, Color fill, const Tone& rim) {
    constexpr double kRadius = 16;
    constexpr double kRimWidth = 3.5;
    // The rim is of one colour and all its shading is local, so the panel can be cut into tiles.
    // Those may overlap, where anything translucent would show twice: hence no shadow and no
    // margin.
    canvas.fill(Path::rect(frame.inset(0, 1, 0, 0), kRadius), rim.lip);

    const Rect face = frame.inset(0, 0, 0, 2);
    canvas.fill(Path::rect(face, kRadius), rim.top);
    canvas.innerShadow(Path::rect(face, kRadius), {kWhite.alpha(0.7), {0.5, 0.9}, 0.4});

    // The radius shrinks by the rim's width, 16 to 12.5, so the rim stays equally wide around the
    // corners.
    const Path inside = Path::rect(face.inset(kRimWidth), kRadius - kRimWidth);
    canvas.fill(inside, fill);
    canvas.innerShadow(inside, {shaded(fill, 0.55).alpha(0.7), {0.3, 0.8}, 0.9});
}

}  // namespace kw::art
