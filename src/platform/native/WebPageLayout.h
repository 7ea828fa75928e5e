#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/native/WebPage.h"

namespace kw {

/// As much of a run as lies on one line.
struct PagePiece {
    std::string text;
    std::string link;
    const char* font = nullptr;
    double fontSize = 0;
    Bounds box;
};

/// Breaks a page into lines no wider than `width`. The pieces are in reading order, with the
/// page's top-left corner at the origin.
std::vector<PagePiece> layOutPage(const WebPage& page, double width);

}  // namespace kw
