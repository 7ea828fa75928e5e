/*
 * Packs the frames of the game-over screen into one 477 by 44 sheet: three buttons, an empty and a
 * won star, and a line of lettering centred in its own frame. Both stars share one size, so either
 * can stand in the other's place.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"
#include "subjects/Glyphs.h"
#include "subjects/Trinkets.h"

namespace kw::art {

void writeGameOver(const Output& output) {
    Atlas atlas({477, 44});
    atlas.addButton("bt_menu", {37, 37}, menuKey());
    atlas.addButton("bt_next", {48, 38}, iconKey(kCoral, glyph::next(), 9.4));
    atlas.addButton("bt_retry", {41, 38}, retryKey());
    atlas.add("star_off", {43, 40}, starSocket(rgb(0xcfcfe6)));
    atlas.add("star_on", {43, 40}, goldStar());
    atlas.add("text_completed", {119, 15}, [](Canvas& canvas) {
        canvas.fill(Path::text("COMPLETED", 14).moved(canvas.bounds().center()), kIndigo);
    });
    output.writeAtlas("assets/ContentGameOver/GameOver-sheet", atlas);
}

}  // namespace kw::art
