#pragma once

namespace kw {
struct StyleSheet;
}

namespace kw::game {

// The styles of the default sheet that screens ask for by number.
inline constexpr int kMovesCounterTextStyle = 11;
inline constexpr int kSolutionLabelTextStyle = 31;
inline constexpr int kSolutionCounterTextStyle = 32;
inline constexpr int kHudLabelTextStyle = 33;

inline constexpr int kPauseOnButtonStyle = 21;
inline constexpr int kPauseOffButtonStyle = 22;
inline constexpr int kSolveButtonStyle = 23;
inline constexpr int kUndoButtonStyle = 24;
inline constexpr int kMoreSolutionsButtonStyle = 26;

inline constexpr int kLevelPagesTableViewStyle = 2;

/// The default style sheet, sized for the screen as it is now. Opens the general atlas.
StyleSheet configKWStyle();

/// Defines the module "KWStyleConfig", in which the style engine looks for that sheet.
void defineStyleConfig();

}  // namespace kw::game
