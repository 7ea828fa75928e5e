#pragma once

#include <string_view>

#include "kwlibrary/ui/Styles.h"

namespace kw::game {

inline constexpr const char* kFont = "lvnm";
inline constexpr const char* kBoldFont = "lvnmbd";

/// The atlas `name`, such as "General-sheet", under one of the pairs of resource prefixes.
StyleAtlas styleAtlas(std::string_view resourcesFolder, std::string_view resourcesPath,
                      std::string_view name);

/// Holds the frames that no screen of this game shows, and is opened only when one is used.
StyleAtlas stockAtlas();

/// The buttons and pictures that several screens show alike. A button's function is itself a style
/// reference: `.style = GeneralStylesheet::Back`.
namespace GeneralStylesheet {

StyleAtlas atlas();

ButtonStyle Back();
ButtonStyle Tutorial();
ButtonStyle Retry();
ButtonStyle CloseBox();

/// The band along the top and the bottom of a list.
ImageSpec Slider();
/// The band behind a title or a setting.
ImageSpec Header();

}  // namespace GeneralStylesheet

}  // namespace kw::game
