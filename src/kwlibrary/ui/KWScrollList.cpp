/*
 * Wraps a row of items, a `ScrollListItems`, in a group that can carry a mask, and passes the
 * list's operations on to that row. The row holds the parameters, so the wrapper reads borders and
 * mask file back from it. The free functions build lists of either orientation, and
 * `passDragToList` lets a drag that began on a button move the list around it.
 */
#include "kwlibrary/ui/KWScrollList.h"

#include <utility>

#include "kwlibrary/widgetLibrary/Button.h"

namespace kw {
namespace {

/// The way from `edge` to a border; none without a border.
double wayTo(std::optional<double> border, double edge) {
    // Signed: a border at 20 and an edge at 50 give -30. A missing border stands in as the edge
    // itself and gives 0, so that axis stays where it is.
    return border.value_or(edge) - edge;
}

ScrollListParams completed(ScrollListParams params, int numItems,
                           KWScrollList::ItemCallback itemCallback,
                           std::optional<std::string> scrollMaskFile, bool disableFocus) {
    // These four arguments overwrite whatever the caller put in the same fields of `params`.
    params.numItems = numItems;
    params.itemCallback = std::move(itemCallback);
    params.scrollMaskFile = std::move(scrollMaskFile);
    params.disableFocus = disableFocus;
    return params;
}

}  // namespace

ScrollList::ScrollList(ScrollListParams params, ListOrientation orientation)
    : itemsGroup_(add<ScrollListItems>(std::move(params), orientation)) {
    // `params` has been moved into the row by now, so the file name must come from there.
    if (const auto& file = itemsGroup_->params().scrollMaskFile) {
        mask = newMask(*file);
        maskX = itemsGroup_->centerX();
        maskY = itemsGroup_->centerY();
    }
    // Comes last, when the mask, if there is one, is already in place.
    itemsGroup_->start();
}

void ScrollList::focusOnItem(Node& item, FocusAnimation animated) {
    itemsGroup_->focusOnItem(item, animated);
}

void ScrollList::focusOnItem(int index, FocusAnimation animated) {
    itemsGroup_->focusOnItem(index, animated, true);
}

void ScrollList::addItemToList(int index, const Ref<Node>& item, const ListChange& change) {
    itemsGroup_->addItem(index, item, change);
}

void ScrollList::removeItemFromList(int index, const ListChange& change) {
    itemsGroup_->removeItemAt(index, change);
}

void ScrollList::alignWithMinBorder() {
    const ScrollListParams& params = itemsGroup_->params();
    const Bounds row = itemsGroup_->contentBounds();
    // Both axes are handled alike, whatever the orientation. With a left border at 20, a row that
    // begins at -130 moves 150 to the right.
    itemsGroup_->translate(wayTo(params.leftBorder, row.xMin), wayTo(params.topBorder, row.yMin));
}

void ScrollList::alignWithMaxBorder() {
    const ScrollListParams& params = itemsGroup_->params();
    const Bounds row = itemsGroup_->contentBounds();
    // The far edges are what is lined up here: a right border at 300 and a row ending at 450 give
    // a move of -150.
    itemsGroup_->translate(wayTo(params.rightBorder, row.xMax),
                           wayTo(params.bottomBorder, row.yMax));
}

void ScrollList::moveGroup(double dx, double dy) {
    // The row's own two borders go along as the limits for this move.
    itemsGroup_->moveGroup(dx, dy, itemsGroup_->minBorder(), itemsGroup_->maxBorder());
}

namespace KWScrollList {

Ref<ScrollList> newHorizontalScrollList(ScrollListParams params) {
    return make<ScrollList>(std::move(params), ListOrientation::Horizontal);
}

Ref<ScrollList> newVerticalScrollList(ScrollListParams params) {
    return make<ScrollList>(std::move(params), ListOrientation::Vertical);
}

Ref<ScrollList> newHorizontalScrollList(int numItems, ItemCallback itemCallback,
                                        std::optional<std::string> scrollMaskFile,
                                        ScrollListParams params, bool disableFocus) {
    return newHorizontalScrollList(completed(std::move(params), numItems, std::move(itemCallback),
                                             std::move(scrollMaskFile), disableFocus));
}

Ref<ScrollList> newVerticalScrollList(int numItems, ItemCallback itemCallback,
                                      std::optional<std::string> scrollMaskFile,
                                      ScrollListParams params, bool disableFocus) {
    return newVerticalScrollList(completed(std::move(params), numItems, std::move(itemCallback),
                                           std::move(scrollMaskFile), disableFocus));
}

void passDragToList(const ButtonEvent& event) {
    // Goes outwards from the button, so the innermost list is asked first. If it declines the
    // drag, the walk continues and a list further out can still take it.
    for (Group* ancestor = event.button->parent(); ancestor; ancestor = ancestor->parent()) {
        auto* row = dynamic_cast<ScrollListItems*>(ancestor);
        // Ordinary groups fail the cast and are passed over. The button gives up its focus only
        // once a row has accepted the drag; if none does, it keeps it.
        if (row && row->takeOverDrag(event)) return event.button->loseFocus();
    }
}

}  // namespace KWScrollList

}  // namespace kw
