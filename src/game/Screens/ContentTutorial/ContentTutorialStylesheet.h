/*
 * Declares the tutorial's atlas, text styles and box style as functions, so each call builds a
 * fresh value.
 */
#pragma once

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentTutorialStylesheet {

StyleAtlas atlas();

namespace text {

TextStyle Tutorial();
TextStyle Title();
TextStyle Wrong();
TextStyle Correct();

}  // namespace text

namespace box {

BoxStyle Tutorial();

}  // namespace box

}  // namespace kw::game::ContentTutorialStylesheet
