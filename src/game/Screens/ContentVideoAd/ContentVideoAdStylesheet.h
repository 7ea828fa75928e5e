#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentVideoAdStylesheet {

/// The colour of the lettering on the silver box.
inline constexpr Color kInk = {0.2, 0.24, 0.38, 1};
/// Lifts a label from the middle of a key to the middle of its face.
inline constexpr double kKeyLabelOffset = -2;

StyleAtlas atlas();

/// Dims the screen beneath.
BackgroundStyle Default();

TextStyle Description();
TextStyle Warning();
/// The number of videos left, in the colours of a traffic light.
TextStyle Counter3();
TextStyle Counter2();
TextStyle Counter1();

ButtonStyle WatchVideo();
ButtonStyle UnavailableVideo();
ButtonStyle CloseButton();

BorderStyle Silver();
BoxStyle SilverBox();

}  // namespace kw::game::ContentVideoAdStylesheet
