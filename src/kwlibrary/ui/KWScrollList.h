#pragma once

#include "kwlibrary/ui/ScrollListItems.h"

namespace kw {

struct ButtonEvent;

/// A row or column of nodes that follows the finger. A paged list settles with one item at its
/// focus centre; a free one (`disableFocus`) glides on between its borders.
///
/// A touch that does not move the list reaches the buttons in its items, and its end is passed to
/// the item under it. Items learn their index and their focus through `listItem`.
class ScrollList : public Group {
public:
    /// Throws when a required parameter is missing, or `initialFocus` names no item.
    ScrollList(ScrollListParams params, ListOrientation orientation);

    ScrollListItems& itemsGroup() const { return *itemsGroup_; }
    /// The items that have been made so far, in order.
    std::vector<Ref<Node>> getItems() const { return itemsGroup_->getItems(); }

    void focusOnItem(Node& item, FocusAnimation animated = {});
    /// By data index; with sections, by position in the whole list. Throws when there is none.
    void focusOnItem(int index, FocusAnimation animated = {});
    /// Null during a drag.
    Node* getFocusedItem() const { return itemsGroup_->getFocusedItem(); }

    /// Puts `item` before the one of that index, or last in its section; a paged list focuses it.
    /// Like a removal, it first makes the items still missing, since it changes their numbers.
    void addItemToList(int index, const Ref<Node>& item, const ListChange& change = {});
    /// Removes the loaded item of that index, if any, and then locks on the closest one.
    void removeItemFromList(int index, const ListChange& change = {});

    /// Moves the row at once so that it meets the left and top borders.
    void alignWithMinBorder();
    /// The same for the right and bottom borders.
    void alignWithMaxBorder();
    /// One step of inertia between the list's own borders.
    void moveGroup(double dx, double dy);

private:
    Ref<ScrollListItems> itemsGroup_;
};

namespace KWScrollList {

using ItemCallback = decltype(ScrollListParams::itemCallback);

Ref<ScrollList> newHorizontalScrollList(ScrollListParams params);
Ref<ScrollList> newVerticalScrollList(ScrollListParams params);

// The same, with four of the parameters given apart.
Ref<ScrollList> newHorizontalScrollList(int numItems, ItemCallback itemCallback,
                                        std::optional<std::string> scrollMaskFile,
                                        ScrollListParams params, bool disableFocus = false);
Ref<ScrollList> newVerticalScrollList(int numItems, ItemCallback itemCallback,
                                      std::optional<std::string> scrollMaskFile,
                                      ScrollListParams params, bool disableFocus = false);

/// An `onDrag` for a button inside an item: a touch that turns out to be a swipe moves the list,
/// and the button is not pressed.
void passDragToList(const ButtonEvent& event);

}  // namespace KWScrollList

}  // namespace kw
