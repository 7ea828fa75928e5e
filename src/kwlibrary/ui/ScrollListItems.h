#pragma once

#include <optional>

#include "kwlibrary/ui/ScrollListRow.h"

namespace kw {

/// How the row gets to a newly focused item: false jumps, true takes the usual short time, and a
/// number takes that many milliseconds.
struct FocusAnimation {
    static constexpr double kDefaultTime = 100;

    FocusAnimation(bool isAnimated = false) {
        if (isAnimated) time = kDefaultTime;
    }
    FocusAnimation(int milliseconds) : time(milliseconds) {}
    FocusAnimation(double milliseconds) : time(milliseconds) {}

    std::optional<double> time;
};

/// The part of a scroll list that moves, and the parent of its items: focus, drags and inertia.
class ScrollListItems : public ScrollListRow {
public:
    ScrollListItems(ScrollListParams params, ListOrientation orientation);

    /// The focus centre, in the list's coordinates.
    double centerX() const { return *params().centerX; }
    double centerY() const { return *params().centerY; }

    /// Brings the item to the focus centre, and tells the old item and the new one. Does nothing
    /// for the item that has the focus. An animation that an earlier focus started runs on, through
    /// this one and through a drag, so the row comes to rest where the last to finish puts it.
    void focusOnItem(Node& item, FocusAnimation animated = {});
    /// `number` is a data index if `relative`, else a position among the loaded items. Throws when
    /// there is no such item.
    void focusOnItem(int number, FocusAnimation animated = {}, bool relative = false);
    /// Null during a drag. Inside a "got" listener it is still the previous item.
    Node* getFocusedItem() const { return focusedItem_.get(); }

    /// The position of the loaded item nearest to the focus centre; 0 in an emptied list.
    int getClosestItem() const;
    /// Focuses that item and gives its position.
    int lockOnClosestItem();
    /// Focuses the neighbour of the item at position `closest`, if it has one on that side.
    void lockOnNextItem(int closest, bool right);

    /// One step of inertia, shortened so that the row's ends stay outside the borders.
    void moveGroup(double dx, double dy, std::optional<double> minBorder,
                   std::optional<double> maxBorder);
    /// Glides on from a speed in units per frame, slowing down at every frame.
    void startMovementWithSpeed(double vx, double vy, std::optional<double> minBorder,
                                std::optional<double> maxBorder);
    void stopMovementWithSpeed() { moveGroupWithFriction_.remove(); }

    /// Takes a moving touch from the control that holds it, if it has gone far enough along the
    /// row to move it. Tells whether it did.
    bool takeOverDrag(const TouchEvent& event);

private:
    friend class ScrollList;

    /// The touch that the row follows.
    struct Drag {
        TouchId id = 0;
        double startTime = 0;
        Vec2 last;  ///< Where the finger was when the row last moved.
        bool hasMoved = false;
    };

    void start();
    void addItem(int index, const Ref<Node>& item, const ListChange& change);
    void removeItemAt(int index, const ListChange& change);

    void sendFocus(Node& item, FocusPhase phase);
    void centreOn(const Node& item, FocusAnimation animated);
    Vec2 clampedToBorders(Vec2 position) const;

    bool onTouch(const TouchEvent& event);
    bool follow(const TouchEvent& event);
    bool release(const TouchEvent& event);
    bool wouldCrossBorder(Vec2 step) const;
    void settle(double distance, double duration);
    void glide(double distance, double duration);

    std::optional<double> minBorder() const;
    std::optional<double> maxBorder() const;

    Weak<Node> focusedItem_;
    Weak<Node> lastFocus_;
    std::optional<Drag> drag_;
    Listener moveGroupWithFriction_;
};

}  // namespace kw
