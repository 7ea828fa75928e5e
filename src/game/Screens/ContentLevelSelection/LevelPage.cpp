#include "game/Screens/ContentLevelSelection/LevelPage.h"

#include "game/Screens/ContentLevelSelection/ContentLevelSelectionStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWScrollList.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentLevelSelectionStylesheet;

constexpr Size kItemSize = {109, 118};
constexpr double kRowGap = 15;
/// Reaches to the right of the page's origin, so that a page of few levels is nearly as wide as a
/// full one and keeps its neighbours off the screen.
constexpr Size kSpacerSize = {kItemSize.width + 20, kItemSize.height};

// Within a button, from its top-left corner.
constexpr Vec2 kTitleShares = {0.5, 0.24};
constexpr Vec2 kStarsPositions[] = {{38, 80}, {55, 62}, {72, 80}};

/// The centre of the first button, from the page's origin.
Vec2 firstItemPosition() {
    constexpr Vec2 kMargin = {55, 7};
    constexpr double kScreenShareAbove = 0.2;
    return Vec2{-centerX(), -screenTop() / 2 - kScreenShareAbove * screenHeight()} + kMargin;
}

/// A finger that swipes along a button, or slides off it, belongs to the list from then on.
void onDrag(const ButtonEvent& event) {
    KWScrollList::passDragToList(event);
    if (!event.withinBounds) event.button->loseFocus();
}

Ref<Button> newPageItem(const LevelItem& item, const std::function<void(int)>& onSelect) {
    const Styles::BackgroundCell look = Styles::cellFor(item.category);
    auto button =
        KWStyle::newButton({.id = concat("btLevel", item.level),
                            .style = look.button,
                            .onRelease = [onSelect, level = item.level] { onSelect(level); },
                            .onDrag = onDrag});
    button->insert(KWStyle::newText({.label = concat(item.level),
                                     .style = Styles::CellTitle,
                                     .x = kTitleShares.x * button->width(),
                                     .y = kTitleShares.y * button->height()}));
    for (int star = 0; star < std::ssize(kStarsPositions); ++star) {
        button->insert(newImageAt(star < item.stars ? Styles::SmallStar() : look.emptyStar,
                                  kStarsPositions[star]));
    }
    return button;
}

}  // namespace

LevelPage::LevelPage(const Def& def) {
    const auto spacer = add<Rect>({.width = kSpacerSize.width, .height = kSpacerSize.height});
    spacer->setAnchor(ReferencePoint::TopLeft);
    spacer->isVisible = false;

    for (int index = 0; index < std::ssize(def.items); ++index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        const Vec2 offset = {column * kItemSize.width, row * (kItemSize.height + kRowGap)};
        insert(newPageItem(def.items[index], def.onSelect))
            ->setPosition(firstItemPosition() + offset);
    }
}

}  // namespace kw::game
