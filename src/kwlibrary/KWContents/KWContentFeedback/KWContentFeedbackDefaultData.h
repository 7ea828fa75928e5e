#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedbackStylesheet.h"
#include "kwlibrary/KWInteraction/InteractionAction.h"

namespace kw {

struct FeedbackStar {
    /// Shown while this is the highest star chosen.
    std::string label;
    /// Runs once the prompt is gone, if the player voted for this star.
    InteractionAction action;
};

/// What the feedback prompt says and does unless told otherwise. Four or five stars lead to the
/// rate dialogue; fewer to the mail dialogue or, in a build for children, to a word of thanks.
class KWContentFeedbackDefaultData : public Service<KWContentFeedbackDefaultData> {
public:
    static constexpr std::string_view kModulePath =
        "kwlibrary.KWContents.KWContentFeedback.KWContentFeedbackDefaultData";

    KWContentFeedbackStylesheet stylesheet;
    std::string title = "Hi! How would you rate your experience in this game so far?";
    std::vector<FeedbackStar> stars;

private:
    void load() override;
};

}  // namespace kw
