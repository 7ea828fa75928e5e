#include "game/Screens/ContentLevelSelection/LevelPage.h"

#include "game/Screens/ContentLevelSelection/ContentLevelSelectionStylesheet.h"
#include "game/Screens/ScreenParts.h"
#include "kwlibrary/ui/KWScrollList.h"
#include "platform/base/Format.h"

namespace kw::game {

namespace {

namespace Styles = ContentLevelSelectionStylesheet;

/// An unseen spacer, this much wider than a button, reaches to the right of the page's origin. So
/// a page of few levels is nearly as wide as a full one and keeps its neighbours off the screen.
constexpr double kSpacerExtraWidth = 20;

// Within a button, from its top-left corner.
constexpr Vec2 kTitleShares = {0.5, 0.24};
constexpr Vec2 kStarsPositions[] = {{38, 80}, {55, 62}, {72, 80}};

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
    const LevelPageLayout& grid = def.layout;
    const auto spacer =
        add<Rect>({.width = grid.itemWidth + kSpacerExtraWidth, .height = grid.itemHeight});
    spacer->setAnchor(ReferencePoint::TopLeft);
    spacer->isVisible = false;

    for (int index = 0; index < std::ssize(def.items); ++index) {
        const int row = index / grid.columns;
        const int column = index % grid.columns;
        insert(newPageItem(def.items[index], def.onSelect))
            ->setPosition(grid.xInitial + column * (grid.itemWidth + grid.xOffset),
                          grid.yInitial + row * (grid.itemHeight + grid.yOffset));
    }
}

}  // namespace kw::game
