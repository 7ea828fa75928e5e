/*
 * Writes three sheets for offers and video ads from two shared groups of keys: the offer sheet
 * holds the common keys, the video sheet both groups, and the last sheet the video keys alone.
 */
#include "sheets/Sheets.h"
#include "subjects/Controls.h"

namespace kw::art {
namespace {

// Only the yellow key's size differs between the sheets.
void addCommonKeys(Atlas& atlas, Size yellowKey) {
    atlas.addButton("bt_bigblue", {102, 48}, labelKey(kSky));
    atlas.addButton("bt_close", {30, 30}, closeKey());
    atlas.addButton("bt_yellow", yellowKey, labelKey(kHoney));
}

}  // namespace

void writeOffers(const Output& output) {
    Atlas offer({110, 246});
    addCommonKeys(offer, {102, 48});
    output.writeAtlas("assets/ContentOffer/ContentOffer-sheet", offer);

    Atlas video({216, 256});
    addCommonKeys(video, {74, 44});
    addVideoKeys(video);
    output.writeAtlas("assets/ContentVideoAd/VideoAd-sheet", video);

    Atlas spare({216, 154});
    addVideoKeys(spare);
    output.writeAtlas("assets/VideoAd/VideoAd-sheet", spare);
}

}  // namespace kw::art
