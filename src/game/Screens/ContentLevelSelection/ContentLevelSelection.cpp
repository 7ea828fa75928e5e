/*
 * Runs the screen on which a level of the current pack is chosen. The constructor takes the pack
 * from PacksManager and, if there is one, builds a scroll list whose pages come from
 * newTableViewItem(); without a pack, onEntered() alerts the player and goes back to the pack
 * selection. Arrows and touches only move the list's focus, and the page that gets the focus then
 * updates the arrows, so the list alone knows the current page. Pages and levels both count from
 * 1.
 */
#include "game/Screens/ContentLevelSelection/ContentLevelSelection.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/GamePacksManager.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/KWStyleConfig.h"
#include "game/Screens/ContentLevelSelection/ContentLevelSelectionConstants.h"
#include "game/Screens/ContentLevelSelection/ContentLevelSelectionStylesheet.h"
#include "game/Screens/ContentLevelSelection/LevelPage.h"
#include "game/Screens/DamagedFiles.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWStyleViews.h"

namespace kw::game {

namespace {

namespace Styles = ContentLevelSelectionStylesheet;

constexpr double kListAboveBottom = 150;
/// A page's origin lies to the right of its middle, by about this share of the screen's width.
constexpr double kListShift = 0.04;
/// The top slider ends this share of the list's height above the list's focus centre.
constexpr double kSliderRise = 0.44;

constexpr double kPageTurnTime = 300;
constexpr double kArrowFadeTime = 400;

double listY() {
    return screenBottom() - kListAboveBottom;
}

// Eight buttons to a page. Their centres are 109 apart across, as there is no gap between columns,
// and 118 + 15 = 133 apart down. The start is measured from the page's origin, which is why the
// screen's own measures are subtracted.
LevelPageLayout pageLayout() {
    constexpr Vec2 kMargin = {55, 7};
    constexpr double kScreenShareAbove = 0.2;
    return {.columns = 4,
            .rows = 2,
            .itemWidth = 109,
            .itemHeight = 118,
            .xInitial = kMargin.x - centerX(),
            .yInitial = kMargin.y - screenTop() / 2 - kScreenShareAbove * screenHeight(),
            .yOffset = 15};
}

// The index must lie between 1 and levelCount(), since the record is taken without a check.
// itemsOnPage() keeps to that range.
LevelItem getPageItemParams(const GamePack& pack, int levelIndex) {
    const LevelRecord level = pack.getLevelForIndex(levelIndex).value();
    return {.level = levelIndex,
            .category = pack.entryOf(level).category,
            .stars = GamePack::starsOf(level)};
}

// With 8 to a page and 20 levels, page 3 runs from 17 to the lesser of 24 and 20, which gives four
// items. A page beyond the last level gives none.
std::vector<LevelItem> itemsOnPage(const GamePack& pack, int pageIndex) {
    const int capacity = pageLayout().capacity();
    const int last = std::min(pageIndex * capacity, pack.levelCount());
    std::vector<LevelItem> items;
    for (int index = (pageIndex - 1) * capacity + 1; index <= last; ++index) {
        items.push_back(getPageItemParams(pack, index));
    }
    return items;
}

}  // namespace

// The arrows are made in the initialisers, before the list. They are therefore drawn beneath the
// pages, and they already exist when a page's focus listener wants to fade them.
ContentLevelSelection::ContentLevelSelection(KWContentStack& contentStack)
    : SelectionScreen(contentStack,
                      ContentLevelSelectionConstants::kGameObjectNotifications.forGameObject()),
      pack_(PacksManager().getPack()),
      navigateLeftButton_(addNavigationButton("btNavigateLeft", -1)),
      navigateRightButton_(addNavigationButton("btNavigateRight", 1)) {
    if (pack_) addPages();
    addTopBar(Styles::Star());
}

// The list opens on its first page, so the arrows are set at once, without a fade. With no pack
// there are 0 pages, and both arrows are hidden.
void ContentLevelSelection::onStart() {
    SelectionScreen::onStart();
    updateNavigationButtons(1, false);
}

void ContentLevelSelection::onEntered() {
    if (pack_) return SelectionScreen::onEntered();
    alertUnreadablePack();
    leaveFor(packSelectionContentModuleFile);
}

// Rounds up, so that a partly filled page counts: 20 levels give 27 / 8 = 3 pages, and 16 give 23
// / 8 = 2.
int ContentLevelSelection::numberOfPages() const {
    const int capacity = pageLayout().capacity();
    return pack_ ? (pack_->levelCount() + capacity - 1) / capacity : 0;
}

Ref<Button> ContentLevelSelection::addNavigationButton(std::string id, int step) {
    auto arrow = insert(
        newAnchoredButton(ReferencePoint::CenterRight,
                          {.id = std::move(id),
                           .style = Styles::Navigate,
                           .x = step < 0 ? screenLeft() : screenRight(),
                           .y = listY(),
                           .onRelease = whileActive([this, step] { navigateButtonEvent(step); })}));
    // A scale of -1 mirrors the image about its anchor, the middle of its right edge. The left
    // arrow thus touches the left side of the screen with its tip and extends inwards.
    arrow->xScale = step;
    return arrow;
}

void ContentLevelSelection::addPages() {
    tableView_ = insert(KWStyle::newTableView(
        {.style = kLevelPagesTableViewStyle,
         .x = centerX() + kListShift * screenWidth(),
         .y = listY(),
         .numItems = numberOfPages(),
         .itemCallback = whileAlive([this](int index, int) { return newTableViewItem(index); })}));
    addSliders(listY() - kSliderRise * tableView_->height());
}

// The pack is used without a check because the list, and so this callback, exists only when there
// is a pack.
Ref<Node> ContentLevelSelection::newTableViewItem(int pageIndex) {
    const auto page =
        make<LevelPage>({.layout = pageLayout(),
                         .items = itemsOnPage(*pack_, pageIndex),
                         .onSelect = whileAlive(&ContentLevelSelection::levelSelectButtonEvent)});
    page->touch.listen(*this, [this, pageIndex](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) tableView_->focusOnItem(pageIndex);
        return false;
    });
    // Reached however the page came into focus, by a swipe, a touch or an arrow, so the sound and
    // the arrows are dealt with here and not in each of those handlers.
    listItem(*page).focus.listen(*this, [this, pageIndex](const FocusEvent& event) {
        if (event.phase != FocusPhase::Got) return;
        playSound(kSFXSwipe);
        updateNavigationButtons(pageIndex, true);
    });
    return page;
}

void ContentLevelSelection::updateNavigationButtons(int pageIndex, bool animated) {
    setNavigationButtonAlpha(*navigateLeftButton_, pageIndex > 1 ? 1 : 0, animated,
                             "navigateLeftButtonTransition");
    setNavigationButtonAlpha(*navigateRightButton_, pageIndex < numberOfPages() ? 1 : 0, animated,
                             "navigateRightButtonTransition");
}

// The slot is cleared first, even when no new fade follows; otherwise a fade still under way would
// go on changing the alpha after it had been set. Each arrow has its own slot, so one does not
// cancel the other.
void ContentLevelSelection::setNavigationButtonAlpha(Button& button, double alpha, bool animated,
                                                     const SlotId& id) {
    cancelTransition(id);
    if (animated && button.alpha != alpha) {
        transitionTo(button, {.time = kArrowFadeTime, .alpha = alpha}, id);
    } else {
        button.alpha = alpha;
    }
}

void ContentLevelSelection::backButtonEvent() {
    playSound(kSFXButton1);
    leaveFor(packSelectionContentModuleFile);
}

// The target is clamped, so a press on the last page keeps the focus there: on page 3 of 3, 3 + 1
// becomes 3. Having a focused item also means that there is at least one page, which the clamp
// needs.
void ContentLevelSelection::navigateButtonEvent(int step) {
    Node* page = tableView_->getFocusedItem();
    if (!page) return;
    tableView_->focusOnItem(std::clamp(listItem(*page).index + step, 1, numberOfPages()),
                            kPageTurnTime);
}

// The pages hand over this method with whileAlive, not whileActive, so presses on an inactive
// screen have to be turned away here. The level is read before anything changes: if that fails,
// the player gets an alert and stays on this screen with the pack's current level untouched.
void ContentLevelSelection::levelSelectButtonEvent(int level) {
    if (!isActive()) return;
    const LevelResult file = pack_->getLevelInfo(pack_->getLevelForIndex(level).value());
    if (!file.level) return alertUnreadableLevel();

    playSound(kSFXMenuIn);
    pack_->setLevel(level);
    leaveFor(gameContentModuleFile);
    KWBackKeyListeners::shared().removeBackKeyListener();
}

}  // namespace kw::game
