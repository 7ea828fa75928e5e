#pragma once

#include "kit/Path.h"

/// Icons and emblems. Each fills about the square from -1 to 1; `Path::at` places it.
namespace kw::art::glyph {

Path heart();
Path drop();
Path triangle();
Path star();
Path diamond();
Path moon();
Path square();
Path pearl();

Path arrowUp();
Path basket();
Path cart();
Path check();
Path chevronLeft();
Path chevronRight();
Path cross();
Path gamepad();
Path gear();
Path grid();
Path next();
Path pause();
Path people();
Path play();
Path plus();
Path question();
Path retry();
Path share();
Path sparkle();
Path undo();

}  // namespace kw::art::glyph
