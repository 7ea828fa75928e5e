#pragma once

#include <functional>
#include <vector>

#include "game/Screens/ContentTutorial/TutorialPage.h"
#include "kwlibrary/core/KWStateMachine.h"

namespace kw::game {

enum class TutorialInput { Next, Prev };

struct TutorialStateMachineParams {
    std::vector<TutorialPageData> pages;
    /// The group that holds the present page.
    Ref<Group> box;
    /// A page has been put into the box.
    std::function<void(const TutorialPageData&)> onPage;
    /// The player has stepped past the last page.
    std::function<void()> onEnd;
};

/// Turns the tutorial's pages. The state is the page's number; one more is the end, which takes no
/// input. No page is shown before `resetState`.
class TutorialStateMachine : public KWStateMachine<int, TutorialInput> {
public:
    explicit TutorialStateMachine(TutorialStateMachineParams params);
    TutorialStateMachine(const TutorialStateMachine&) = delete;
    TutorialStateMachine& operator=(const TutorialStateMachine&) = delete;

    bool isOnFirstPage() const { return state() == 1; }
    bool isOnLastPage() const { return state() == static_cast<int>(params_.pages.size()); }

    /// Replaces the page in the box.
    void addPage(const TutorialPageData& data);
    void removePage() { removeNode(page_); }

private:
    static Def definition(TutorialStateMachine* machine, int pageCount);
    void enterPage(int number);

    TutorialStateMachineParams params_;
    Ref<TutorialPage> page_;
};

}  // namespace kw::game
