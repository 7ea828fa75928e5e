#pragma once

#include <optional>

#include "game/Screens/ContentTutorial/TutorialStateMachine.h"
#include "game/Screens/Screen.h"

namespace kw {
class KWSkeleton;
}

namespace kw::game {

/// Five pages that teach the moves, each with an animation. The buttons turn the pages, and so
/// does a tap anywhere else.
///
/// On the first play it hands over to the first level, with that level's solution showing. At any
/// other time it uncovers the screen that opened it.
class ContentTutorial : public Overlay {
public:
    explicit ContentTutorial(KWContentStack& contentStack);

private:
    void onStart() override;
    void onShown() override;
    void onDeactivate() override;

    void addHeader();
    void addPageButtons(const Node& box);

    void onPage(const TutorialPageData& page);
    void pulseNextButton();
    void playAnimation(const TutorialPageData& page);

    void pageButtonEvent(TutorialInput input);
    bool onTouch(const TouchEvent& event);
    void onEnd();

    Ref<Button> nextButton_;
    Ref<Button> previousButton_;
    Ref<KWSkeleton> skeleton_;
    Ref<Group> wrongMark_;
    Ref<Group> correctMark_;
    std::optional<TutorialStateMachine> stateMachine_;
    Listener touches_;
};

}  // namespace kw::game
