# Finds the installed font files and writes their paths into FontFiles.h, in the order of the
# Typeface enumeration.
set(font_names
  Dosis-SemiBold.otf Dosis-Bold.otf
  LiberationSans-Regular.ttf LiberationSans-Bold.ttf
  DejaVuSans.ttf DejaVuSans-Bold.ttf)

set(font_paths "")
foreach(name IN LISTS font_names)
  string(MAKE_C_IDENTIFIER "FONT_${name}" variable)
  find_file(${variable} ${name} REQUIRED NO_DEFAULT_PATH
    PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
    PATH_SUFFIXES opentype/dosis truetype/liberation truetype/liberation2 truetype/dejavu OTF TTF)
  string(APPEND font_paths "    \"${${variable}}\",\n")
endforeach()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/FontFiles.h CONTENT
"#pragma once

namespace kw {

inline constexpr const char* kFontFiles[] = {
@font_paths@};

}  // namespace kw
" @ONLY)
