#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/ui/ScrollListItem.h"
#include "platform/scene/Group.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Transition.h"

namespace kw {

enum class ListOrientation { Horizontal, Vertical };

struct ScrollListParams {
    /// Required. With sections, the number of sections.
    std::optional<int> numItems;
    /// Required. Makes the item of a data index; the section is 1 in a list without sections.
    std::function<Ref<Node>(int index, int section)> itemCallback;
    /// Required. Where the centre of the focused item lies, in the list's coordinates.
    std::optional<double> centerX, centerY;

    int initialFocus = 1;
    /// Free mode: the row glides on after a drag instead of settling on an item.
    bool disableFocus = false;
    /// Makes every item at once instead of as it comes near the screen.
    bool disableLazy = false;
    /// The gap before each item.
    double xOffset = 0, yOffset = 0;
    /// In content coordinates: the row's ends are not dragged inside these.
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    std::optional<std::string> scrollMaskFile;

    /// Sections need both callbacks and `disableLazy`.
    std::function<Ref<Node>(int section)> sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    double headerPreviousOffSet = 0;  ///< Shifts each header, and nothing else.
    double headerNextOffSet = 0;      ///< The gap after each header.
};

/// Plays on an item as it comes or goes, and calls `onComplete` when it is over.
using ItemAnimation = std::function<void(Node& item, std::function<void()> onComplete)>;

struct ListChange {
    int section = 1;
    /// The other items slide to their new places.
    bool animated = false;
    /// For an animated change. Without one a new item just shows, and a leaving one shrinks.
    ItemAnimation animation;
};

/// The layout of a scroll list: items and section headers along one axis, made as they are needed.
/// Its children are the loaded items in order, the group of the headers, and the touch area.
class ScrollListRow : public Group {
public:
    /// Makes one more item if the row, moved by minus this distance, would leave room for it near
    /// the screen. Tells whether it did.
    bool lazyLoad(double deltaX, double deltaY);
    /// Some items have not been made yet.
    bool isLazy() const;
    int lowestItemLoaded() const { return lowestItemLoaded_; }
    int numItemsLoaded() const;

    std::vector<Ref<Node>> getItems() const;
    /// The first item under the touch, else the first header, else null.
    Ref<Node> getItemUnderEvent(const TouchEvent& event) const;
    /// The invisible rectangle over the items, which takes the list's touches.
    Rect& overlay() const { return *overlay_; }

protected:
    ScrollListRow(ScrollListParams params, ListOrientation orientation);

    /// Makes the first items and puts the row at the focus centre.
    void build();
    /// Makes all the items that a move by minus `distance` needs.
    void loadAhead(Vec2 distance);
    /// The item of a data index, made if need be. Throws when there is none.
    Node& loadItem(int index);

    /// Ends a running slide at once, and does what was waiting for its end.
    void finishSlide();
    Node* findItem(int index, int section) const;
    void insertItem(int index, const Ref<Node>& item, const ListChange& change);
    /// `onRemoved` is called when the gap has closed.
    void removeItem(Node& item, const ListChange& change, std::function<void()> onRemoved);
    /// Where an item or header lies once it has finished sliding.
    Vec2 restPosition(const Node& node) const;

    const ScrollListParams& params() const { return params_; }
    /// The component along the list's axis.
    double along(Vec2 vector) const;
    /// A displacement along the list's axis.
    Vec2 onAxis(double distance) const;

private:
    /// Items and headers on their way to new places.
    struct Slide {
        struct Mover {
            Weak<Node> node;
            Vec2 destination;
        };

        /// Puts every mover at `offset` from its destination.
        void placeMovers(Vec2 offset) const;

        std::vector<Mover> movers;
        std::function<void()> onComplete;
        Transition transition;
    };
    /// An item that is playing its last animation, with the size that it had before.
    struct Leaver {
        Weak<Node> item;
        double extent = 0;
    };

    void buildFirstScreenful();
    void buildSections();
    Ref<Node> makeItem(int index, int section) const;
    double layOut(const Ref<Node>& item, double position);
    void loadNext();
    void loadPrevious();
    void loadRange(int lowest, int highest);

    int positionForInsertion(int index, int section) const;
    double endBefore(int position, int section) const;
    void closeGap(Node& item, bool isAnimated, std::function<void()> onClosed);
    void renumber(Node& changed, int by);
    std::vector<Ref<Node>> nodesAfter(int position, int section) const;
    void slide(const std::vector<Ref<Node>>& nodes, double distance, bool isAnimated,
               std::function<void()> onComplete);
    void fitOverlay();

    const Leaver* findLeaver(const Node& item) const;
    double extentOf(const Node& node) const;
    double spacing() const;

    ScrollListParams params_;
    ListOrientation orientation_;
    Ref<Group> headerGroup_;
    Ref<Rect> overlay_;
    int lowestItemLoaded_ = 1;
    int highestItemLoaded_ = 0;
    std::optional<Slide> slide_;
    std::vector<Leaver> leavers_;
};

}  // namespace kw
