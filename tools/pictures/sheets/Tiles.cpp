#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Landscape.h"

namespace kw::art {
namespace {

constexpr int kTile = 39;

// A box's style fills its middle with a colour of its own, which must be the same as these.
constexpr Color kSilverFill = rgb(0xcfe6e6);
constexpr Color kGoldFill = rgb(0xfff3dc);

/// Cuts a panel of three by three tiles into its edges and corners.
void addBox(Atlas& atlas, const std::string& box, Color fill, const Tone& rim) {
    struct Piece {
        const char* name;
        int column;
        int row;
    };
    constexpr Piece kPieces[] = {{"corner_topleft", 0, 0},  {"border_top", 1, 0},
                                 {"corner_topright", 2, 0}, {"border_left", 0, 1},
                                 {"border_right", 2, 1},    {"corner_botleft", 0, 2},
                                 {"border_bot", 1, 2},      {"corner_botright", 2, 2}};
    for (const Piece& piece : kPieces) {
        const Rect panel{-1.0 * piece.column * kTile, -1.0 * piece.row * kTile, 3 * kTile,
                         3 * kTile};
        atlas.add(box + "_" + piece.name, {kTile, kTile},
                  [=](Canvas& canvas) { paintPanel(canvas, panel, fill, rim); });
    }
}

/// The dawn, paled at the top for the grey lettering that stands there.
void paintMenuSky(Canvas& canvas) {
    const Rect frame = canvas.bounds();
    paintSky(canvas, frame.inset(0, -30, 0, -50));
    canvas.fillAll(Paint::linear(
        frame.at(0, 0), frame.at(0, 1),
        {{0, kWhite.alpha(0.78)}, {0.2, kWhite.alpha(0.36)}, {1, kWhite.alpha(0.1)}}));
}

}  // namespace

void writeTiles(const Output& output) {
    Atlas atlas({95, 337});
    atlas.add("bg_game", {2, 320}, [](Canvas& canvas) { paintRoom(canvas, canvas.bounds()); });
    atlas.add("bg_packSelection", {2, 320}, paintMenuSky);
    addBox(atlas, "boxgold", kGoldFill, {.top = kHoney.bottom, .lip = kHoney.lip});
    addBox(atlas, "boxsilver", kSilverFill, {.top = rgb(0xf7fafc), .lip = rgb(0xa9b8cc)});
    output.writeAtlas("assets/Tiles/Tiles-sheet", atlas);
}

}  // namespace kw::art
