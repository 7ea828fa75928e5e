#pragma once

#include "game/Screens/ContentTutorial/ContentTutorialData.h"

namespace kw::game {

/// The texts of one page.
class TutorialPage : public Group {
public:
    explicit TutorialPage(const TutorialPageData& data) {
        for (const KWStyle::TextParams& text : data.texts) {
            insert(KWStyle::newText(text));
        }
    }
};

}  // namespace kw::game
