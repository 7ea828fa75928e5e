#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw {

/// How the feedback prompt looks. Positions are from the centre of its box.
struct KWContentFeedbackStylesheet {
    /// The stock look, for the screen as it is.
    KWContentFeedbackStylesheet();

    /// Holds "box_rating", "ratingstar_on" and "ratingstar_off".
    StyleAtlas atlas;
    BackgroundStyle background;

    struct {
        TextStyle Title, Stars;
    } text;

    struct {
        ButtonStyle Later, ConfirmEnabled, ConfirmDisabled;
    } button;

    struct {
        Vec2 Title = {0, -55};
        Vec2 Stars = {0, -15};
        Vec2 StarsText = {0, 17};
        Vec2 LaterButton = {-65, 53};
        Vec2 ConfirmButton = {65, 53};
    } positions;

    /// From one star to the next.
    Vec2 starOffset = {40, 0};
};

}  // namespace kw
