/*
 * Places items and section headers along one axis, and keeps their order, positions and numbers
 * consistent as items are made late, inserted or removed. build() makes the first items and moves
 * the row to its centre, after which lazyLoad adds one item at a time at either end. Insertion and
 * removal first make all missing items, then pass the nodes behind the changed spot to slide().
 * While slide_ is set, measuring goes through restPosition, which gives destinations instead of
 * momentary positions. finishSlide has to run before a change compares indices or moves nodes,
 * because renumbering may be waiting for the slide's end.
 */
#include "kwlibrary/ui/ScrollListRow.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/KWScreenDimensions.h"

namespace kw {
namespace {

/// How far beyond the screen's edges items are made to exist, in content units.
constexpr double kLazyMargin = 100;
/// Milliseconds that items take to slide, and a leaving one to shrink.
constexpr double kChangeTime = 250;
/// The group of the headers and the touch area, which follow the items.
constexpr int kFixedChildren = 2;

constexpr std::string_view kOutOfBounds = " Index out of bounds";

// The default way for an item to leave. The callback travels with the transition, so removeItem
// closes the gap only after the item has shrunk.
void shrinkAway(Node& item, std::function<void()> onComplete) {
    transitions().to(
        item, {.time = kChangeTime, .xScale = 0, .yScale = 0, .onComplete = std::move(onComplete)});
}

}  // namespace

ScrollListRow::ScrollListRow(ScrollListParams params, ListOrientation orientation)
    : params_(std::move(params)), orientation_(orientation) {
    // Later code dereferences these optionals without testing them, so a missing one has to stop
    // here.
    check(params_.numItems && params_.itemCallback && params_.centerX && params_.centerY,
          "Error: missing input arguments!");
    headerGroup_ = add<Group>();
    // Items are later inserted in front of this group and the overlay, an order that
    // numItemsLoaded() and getItems() rely on.
    overlay_ = add<Rect>({});
    overlay_->setAnchor(ReferencePoint::TopLeft);
    overlay_->isVisible = false;
    overlay_->isHitTestable = true;
}

// Building

void ScrollListRow::build() {
    // Starts at the full count so that isLazy() is false for a list made at once;
    // buildFirstScreenful replaces it with the last item it made. With sections this counts
    // sections, not items.
    highestItemLoaded_ = *params_.numItems;
    if (!params_.disableLazy) {
        buildFirstScreenful();
    } else if (params_.sectionHeaderCallback && params_.sectionSizeCallback) {
        buildSections();
    } else {
        double end = 0;
        for (int index = 1; index <= *params_.numItems; ++index) {
            end = layOut(makeItem(index, 1), end);
        }
    }
    fitOverlay();

    // The first screenful was measured before this move, so both directions are filled again from
    // the final place. On a screen 800 wide the first call passes 400 and makes items until the
    // row ends at least 500 past the right edge, or none are left.
    setPosition(*params_.centerX, *params_.centerY);
    const Vec2 halfScreen = {screenWidth() / 2, screenHeight() / 2};
    loadAhead(halfScreen);
    loadAhead(halfScreen * -1);
}

void ScrollListRow::buildFirstScreenful() {
    const int first = params_.initialFocus;
    // A lazy list grows outwards from its focused item, so an empty one fails here.
    check(first >= 1 && first <= *params_.numItems, kOutOfBounds);
    lowestItemLoaded_ = first;

    double end = 0;
    for (int index = first; index <= *params_.numItems; ++index) {
        end = layOut(makeItem(index, 1), end);
        highestItemLoaded_ = index;
        const Bounds bounds = contentBounds();
        if (bounds.xMax > screenRight() || bounds.yMax > screenBottom()) break;
    }
}

void ScrollListRow::buildSections() {
    double end = 0;
    for (int section = 1; section <= *params_.numItems; ++section) {
        const auto header = params_.sectionHeaderCallback(section);
        check(header != nullptr, "A scroll list's header callback gave no header");
        const int size = params_.sectionSizeCallback(section);
        headerGroup_->insert(header);
        // With end 200, a header 40 long, a previous offset of 5 and a next offset of 10, the
        // header is centred at 225 and the row ends at 250. The previous offset moves the header
        // alone and stays out of the end.
        header->setPosition(onAxis(end + extentOf(*header) / 2 + params_.headerPreviousOffSet));
        end += extentOf(*header) + params_.headerNextOffSet;
        for (int index = 1; index <= size; ++index) {
            end = layOut(makeItem(index, section), end);
        }
    }
}

Ref<Node> ScrollListRow::makeItem(int index, int section) const {
    auto item = params_.itemCallback(index, section);
    check(item != nullptr, "A scroll list's item callback gave no item");
    // findItem and renumber go by these tags, not by the child position.
    listItem(*item).index = index;
    listItem(*item).section = section;
    return item;
}

/// Appends the item after a row that ends at `position`, and gives the row's new end.
double ScrollListRow::layOut(const Ref<Node>& item, double position) {
    // With spacing 10, an item 100 long after a row that ends at 110 is centred at 110 + 10 + 50 =
    // 170, and the new end is 220.
    insertAt(numItemsLoaded() + 1, item);
    item->setPosition(onAxis(position + spacing() + extentOf(*item) / 2));
    return position + spacing() + extentOf(*item);
}

// Lazy creation

bool ScrollListRow::isLazy() const {
    return lowestItemLoaded_ > 1 || highestItemLoaded_ < *params_.numItems;
}

bool ScrollListRow::lazyLoad(double deltaX, double deltaY) {
    const double distance = along({deltaX, deltaY});
    if (!isLazy() || distance == 0 || isRemoved()) return false;

    const Bounds bounds = contentBounds();
    const double farRoom = along({screenRight() - bounds.xMax, screenBottom() - bounds.yMax});
    const double nearRoom = along({bounds.xMin - screenLeft(), bounds.yMin - screenTop()});
    // A row ending 50 past the far edge has a room of -50. A distance of 20 brings that to -30,
    // which is above -100, so the next item is made. For the near end a negative distance adds
    // room in the same way.
    if (farRoom + distance > -kLazyMargin && highestItemLoaded_ < *params_.numItems) {
        loadNext();
        return true;
    }
    if (nearRoom - distance > -kLazyMargin && lowestItemLoaded_ > 1) {
        loadPrevious();
        return true;
    }
    return false;
}

void ScrollListRow::loadAhead(Vec2 distance) {
    // This ends because each successful pass moves one loaded limit a step towards 1 or numItems.
    while (lazyLoad(distance.x, distance.y)) {
    }
}

void ScrollListRow::loadNext() {
    layOut(makeItem(highestItemLoaded_ + 1, 1), endBefore(numItemsLoaded() + 1, 1));
    ++highestItemLoaded_;
    fitOverlay();
}

void ScrollListRow::loadPrevious() {
    const auto item = makeItem(lowestItemLoaded_ - 1, 1);
    --lowestItemLoaded_;
    // Measured before insertAt, while position 1 is still the old first item. If that one starts
    // at 10 and spacing is 10, the row ends at 0 for the newcomer, and an item 100 long is centred
    // at -50.
    item->setPosition(onAxis(endBefore(1, 1) - extentOf(*item) / 2));
    insertAt(1, item);
    fitOverlay();
}

void ScrollListRow::loadRange(int lowest, int highest) {
    while (highestItemLoaded_ < highest)
        loadNext();
    while (lowestItemLoaded_ > lowest)
        loadPrevious();
}

Node& ScrollListRow::loadItem(int index) {
    const bool isMissingItems = isLazy();
    // When nothing is missing, the child count is the limit, since sections and insertions can
    // take it past numItems. The index is then a place in the whole row, across sections.
    check(index >= 1 && index <= (isMissingItems ? *params_.numItems : numItemsLoaded()),
          kOutOfBounds);
    if (isMissingItems) loadRange(index, index);
    return *childAt(index - lowestItemLoaded_ + 1);
}

// Finding items

int ScrollListRow::numItemsLoaded() const {
    // The clamp gives 0 while the fixed children are not both there.
    return std::max(numChildren() - kFixedChildren, 0);
}

std::vector<Ref<Node>> ScrollListRow::getItems() const {
    return {children().begin(), children().begin() + numItemsLoaded()};
}

Node* ScrollListRow::findItem(int index, int section) const {
    for (const auto& item : getItems()) {
        if (listItem(*item).index == index && listItem(*item).section == section) return item.get();
    }
    return nullptr;
}

Ref<Node> ScrollListRow::getItemUnderEvent(const TouchEvent& event) const {
    for (const auto& nodes : {getItems(), headerGroup_->children()}) {
        for (const auto& node : nodes) {
            // Tests the momentary bounds, so during a slide a touch finds the node where it is
            // now, not where it will rest.
            if (node->contentBounds().contains(event.position())) return node;
        }
    }
    return nullptr;
}

// Insertion and removal

void ScrollListRow::insertItem(int index, const Ref<Node>& item, const ListChange& change) {
    // Ends the running slide so that its pending renumbering is done before indices are compared.
    finishSlide();
    // Renumbering reaches only items that exist, so the rest are made first, under their old
    // indices.
    loadRange(1, *params_.numItems);

    const int position = positionForInsertion(index, change.section);
    // Inserting at 2 among 1, 2, 3 gives 1, 2, 2, 3 until the slide ends, when the followers
    // become 3 and 4. If no item holds the index, no other number changes.
    const bool displacesNamesake = findItem(index, change.section) != nullptr;
    const double step = extentOf(*item) + spacing();
    item->setPosition(onAxis(endBefore(position, change.section) + step - extentOf(*item) / 2));
    insertAt(position, item);
    listItem(*item).index = index;
    listItem(*item).section = change.section;

    slide(nodesAfter(position, change.section), step, change.animated,
          [this, displacesNamesake, inserted = Weak<Node>(item)] {
              if (displacesNamesake && inserted) renumber(*inserted, +1);
          });
    if (change.animated && change.animation) change.animation(*item, [] {});
}

// Gives the place of the item with the same index, or of the first item of a later section, or one
// past the end. An index that is not found therefore appends to its section.
int ScrollListRow::positionForInsertion(int index, int section) const {
    int position = 1;
    for (const auto& item : getItems()) {
        const ListItem& other = listItem(*item);
        if (other.section > section || (other.section == section && other.index == index)) break;
        ++position;
    }
    return position;
}

/// Where the row ends, before any spacing, for an item of `section` that is to go at `position`.
double ScrollListRow::endBefore(int position, int section) const {
    const auto isInSection = [&](int candidate) {
        return candidate >= 1 && candidate <= numItemsLoaded() &&
               listItem(*childAt(candidate)).section == section;
    };
    const auto edge = [&](const Node& node, double side) {
        return along(restPosition(node)) + side * extentOf(node) / 2;
    };
    // The item now at this position marks the spot by its near edge, less the spacing that belongs
    // to it.
    if (isInSection(position)) return edge(*childAt(position), -1) - spacing();

    const auto header = headerGroup_->childAt(section);
    if (header && !isInSection(position - 1)) {
        // The section is still empty, so the end is rebuilt from its header as buildSections left
        // it: a header 40 long centred at 225, with offsets 5 and 10, gives 245 - 5 + 10 = 250.
        return edge(*header, +1) - params_.headerPreviousOffSet + params_.headerNextOffSet;
    }
    return position > 1 ? edge(*childAt(position - 1), +1) : 0;
}

void ScrollListRow::removeItem(Node& item, const ListChange& change,
                               std::function<void()> onRemoved) {
    // An item that is already leaving is not removed twice, and this call's onRemoved is not
    // called.
    if (findLeaver(item)) return;
    loadRange(1, *params_.numItems);
    if (!change.animated) return closeGap(item, false, std::move(onRemoved));

    std::erase_if(leavers_, [](const Leaver& leaver) { return !leaver.item; });
    // The size is kept because the animation may scale the item to nothing. An item 100 long with
    // spacing 10 must still close a gap of 110, not 10.
    leavers_.push_back({&item, extentOf(item)});
    const ItemAnimation animation = change.animation ? change.animation : shrinkAway;
    animation(item, whileAlive([this, leaver = Weak<Node>(&item), onRemoved] {
                  if (leaver) closeGap(*leaver, true, onRemoved);
              }));
}

void ScrollListRow::closeGap(Node& item, bool isAnimated, std::function<void()> onClosed) {
    finishSlide();
    const auto position = positionOf(item);
    if (!position) return;

    const bool isLast = *position == numItemsLoaded();
    // The followers and the step are taken while the item is still in the row, since its position
    // and tags are needed for them.
    const auto followers = nodesAfter(*position, listItem(item).section);
    const double step = extentOf(item) + spacing();
    // Runs before removeSelf, because the item may not outlive its removal and is the pivot here.
    renumber(item, -1);
    item.removeSelf();

    // Only a slide of items is waited for, not one of headers alone.
    slide(followers, -step, isAnimated, isLast ? nullptr : onClosed);
    if (isLast) onClosed();
}

void ScrollListRow::renumber(Node& changed, int by) {
    const ListItem& pivot = listItem(changed);
    for (const auto& item : getItems()) {
        ListItem& other = listItem(*item);
        // The changed item is skipped by address, so its own index stays fixed while the others
        // are compared with it.
        if (&other != &pivot && other.section == pivot.section && other.index >= pivot.index) {
            other.index += by;
        }
    }
}

/// The items after `position`, and the headers after `section`.
std::vector<Ref<Node>> ScrollListRow::nodesAfter(int position, int section) const {
    std::vector<Ref<Node>> nodes = getItems();
    // Positions count from 1, so erasing that many items also drops the one at `position` itself.
    nodes.erase(nodes.begin(), nodes.begin() + position);
    for (int later = std::max(section, 0) + 1; later <= headerGroup_->numChildren(); ++later) {
        nodes.push_back(headerGroup_->childAt(later));
    }
    return nodes;
}

void ScrollListRow::slide(const std::vector<Ref<Node>>& nodes, double distance, bool isAnimated,
                          std::function<void()> onComplete) {
    finishSlide();
    // Set before the overlay is fitted, so that fitOverlay already covers the destinations.
    slide_ = Slide{.onComplete = std::move(onComplete)};
    const Vec2 step = onAxis(distance);
    for (const auto& node : nodes) {
        slide_->movers.push_back({node, node->position() + step});
    }
    fitOverlay();
    if (!isAnimated) return finishSlide();

    const AnimatedNumber shareLeft = {
        .get = [] { return 1.0; },
        .set = [this, step](double share) { slide_->placeMovers(step * -share); },
        .value = 0};
    slide_->transition =
        transitions().to(*this, {.time = kChangeTime,
                                 .numbers = {shareLeft},
                                 .onComplete = whileAlive(&ScrollListRow::finishSlide)});
}

void ScrollListRow::finishSlide() {
    // The slide is taken out before its callback runs, so a callback that calls finishSlide cannot
    // finish it twice. The loop also ends a slide that the callback started.
    while (const auto finished = std::exchange(slide_, std::nullopt)) {
        finished->transition.cancel();
        finished->placeMovers({});
        if (finished->onComplete) finished->onComplete();
    }
}

void ScrollListRow::Slide::placeMovers(Vec2 offset) const {
    for (const Mover& mover : movers) {
        if (mover.node) mover.node->setPosition(mover.destination + offset);
    }
}

// Measuring

void ScrollListRow::fitOverlay() {
    std::optional<Bounds> cover;
    for (const auto& nodes : {getItems(), headerGroup_->children()}) {
        for (const auto& node : nodes) {
            // Shifts the present bounds by the way still to go, so the touch area does not lag
            // behind a slide.
            const Vec2 way = restPosition(*node) - node->position();
            const Bounds atRest = Transform::placing(way).apply(node->boundsInParent());
            cover = cover ? cover->unitedWith(atRest) : atRest;
        }
    }
    const Bounds bounds = cover.value_or(Bounds{});
    overlay_->setPosition(bounds.xMin, bounds.yMin);
    overlay_->setWidth(bounds.width());
    overlay_->setHeight(bounds.height());
}

Vec2 ScrollListRow::restPosition(const Node& node) const {
    if (!slide_) return node.position();
    for (const Slide::Mover& mover : slide_->movers) {
        if (mover.node.get() == &node) return mover.destination;
    }
    return node.position();
}

const ScrollListRow::Leaver* ScrollListRow::findLeaver(const Node& item) const {
    for (const Leaver& leaver : leavers_) {
        if (leaver.item.get() == &item) return &leaver;
    }
    return nullptr;
}

double ScrollListRow::extentOf(const Node& node) const {
    if (const Leaver* leaver = findLeaver(node)) return leaver->extent;
    // From the node's size and not its bounds, so that a trimmed picture takes its full room.
    const Bounds bounds = Transform::placing({}, node.rotation, {node.xScale, node.yScale})
                              .apply(Bounds{0, 0, node.width(), node.height()});
    return along({bounds.width(), bounds.height()});
}

double ScrollListRow::spacing() const {
    return along({params_.xOffset, params_.yOffset});
}

double ScrollListRow::along(Vec2 vector) const {
    return orientation_ == ListOrientation::Horizontal ? vector.x : vector.y;
}

Vec2 ScrollListRow::onAxis(double distance) const {
    return orientation_ == ListOrientation::Horizontal ? Vec2{distance, 0} : Vec2{0, distance};
}

}  // namespace kw
