#pragma once

#include <string_view>

#include "kwlibrary/ui/Styles.h"

namespace kw::game::ContentLevelSelectionStylesheet {

StyleAtlas atlas();

TextStyle CellTitle();

ButtonStyle Easy();
ButtonStyle Medium();
ButtonStyle Hard();
/// Points to the right; the left arrow is its mirror image.
ButtonStyle Navigate();

ImageSpec Star();
ImageSpec SmallStar();

/// How the button of a level looks.
struct BackgroundCell {
    ButtonStyle button;
    ImageSpec emptyStar;
};
/// A category that is not known looks easy.
BackgroundCell cellFor(std::string_view category);

}  // namespace kw::game::ContentLevelSelectionStylesheet
