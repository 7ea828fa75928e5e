#pragma once

#include "kit/Atlas.h"
#include "kit/Palette.h"

/// The one family that all controls belong to: a glazed key that stands on a lip and sinks into it.
namespace kw::art {

constexpr double kCornerRadius = 9;

struct Key {
    Rect body;  ///< The face and the lip together.
    Tone tone;
    double radius = kCornerRadius;
    double lip = 3;  ///< How far it stands out when released.
};

/// The body of a key that fills `frame` but for the room that its shadow needs.
Rect keyBody(Rect frame);

/// Draws a key and returns its face, on which `decorate`, if given, has drawn.
Rect paintKey(Canvas& canvas, const Key& key, Look look,
              const std::function<void(Rect face)>& decorate = {});

/// Draws a glyph or lettering in the tone's ink, standing a little off the face.
void paintInk(Canvas& canvas, const Path& mark, const Tone& tone);

/// Draws a hollow pressed into a surface.
void paintWell(Canvas& canvas, const Path& shape, Color floor);

/// A key that fills its frame and waits for a label.
ButtonPainter labelKey(const Tone& tone);
/// The same with a glyph at its right end, for a label that is set off to the left.
ButtonPainter labelKey(const Tone& tone, const Path& glyph, double glyphSize);
/// A key with a glyph in its middle. Keys of any frame are equally tall, so that they line up.
ButtonPainter iconKey(const Tone& tone, const Path& glyph, double glyphSize);
/// A round key with a glyph that fills its frame.
ButtonPainter roundKey(const Tone& tone, const Path& glyph, double glyphSize);

// The keys that several atlases hold.
ButtonPainter closeKey();
ButtonPainter menuKey();
ButtonPainter retryKey();

/// Adds the keys of the video offer: "bt_watch", "bt_unavailablebig" and "bt_unavailablesmall".
void addVideoKeys(Atlas& atlas);

/// Draws a dialog's panel: a flat `fill` in a narrow rim. Its straight sides are opaque right up to
/// the edges of `frame`.
void paintPanel(Canvas& canvas, Rect frame, Color fill, const Tone& rim);

}  // namespace kw::art
