#pragma once

#include <string>
#include <vector>

#include "kwlibrary/ui/KWStyle.h"

namespace kw::game {

/// What a page says about the move that it shows.
enum class TutorialMark { None, Correct, Wrong };

struct TutorialPageData {
    /// Placed from the centre of the tutorial's box.
    std::vector<KWStyle::TextParams> texts;
    /// The skeleton's animation that illustrates the page.
    std::string animName;
    TutorialMark mark = TutorialMark::None;
};

namespace ContentTutorialData {

/// In the order in which they are shown.
std::vector<TutorialPageData> pages();

}  // namespace ContentTutorialData

}  // namespace kw::game
