/*
 * Fills in the default look of the feedback prompt: one text style for title and star label, and
 * three button styles cut from a shared image sheet. The atlas is set up in the initialiser list
 * because the constructor body already takes buttons from it.
 */
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedbackStylesheet.h"

#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw {

namespace {

constexpr const char* kImageSheet =
    "kwlibrary/KWAssets/KWContentFeedback/KWContentFeedback-sheet.png";
constexpr const char* kSheetInfo = "kwlibrary.KWAssets.KWContentFeedback.KWContentFeedback-sheet";

constexpr const char* kFont = "helvetica";
constexpr double kFontSize = 15;
constexpr Color kBlack = {0, 0, 0, 1};
constexpr Color kFadedBlack = {0, 0, 0, 0.75};

}  // namespace

KWContentFeedbackStylesheet::KWContentFeedbackStylesheet()
    : atlas{kImageSheet, kSheetInfo},
      background{.color = kFadedBlack, .width = screenWidth(), .height = screenHeight()} {
    text.Title = text.Stars = {.font = kFont, .size = kFontSize, .color = kBlack};

    const ButtonStyle label = {
        .font = kFont, .fontSize = kFontSize, .labelColor = {kBlack, kFadedBlack}};
    button.Later = atlas.button("bt_rategray_notpressed", "bt_rategray_pressed", label);
    button.ConfirmEnabled =
        atlas.button("bt_rateyellow_notpressed", "bt_rateyellow_pressed", label);
    // Uses the pressed image for both looks, so the disabled button does not change its image
    // under a finger.
    button.ConfirmDisabled = atlas.button("bt_rategray_pressed", "bt_rategray_pressed", label);
}

}  // namespace kw
