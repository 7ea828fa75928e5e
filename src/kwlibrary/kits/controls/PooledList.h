#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/kits/controls/ListEntries.h"
#include "kwlibrary/kits/controls/PooledRow.h"
#include "platform/scene/Transition.h"

namespace kw {

struct PooledListParams {
    std::vector<Value> data;
    PooledRowParams row;
    /// The room left free above and below the list.
    double top = 20;
    double bottom = 48;
    double rowSize = 60;

    /// The item field to group by, and the order of the groups: see `listEntries`.
    std::optional<std::string> cat;
    std::vector<Value> order;
    /// The picture file behind a header. Absent: a plain bar.
    std::optional<std::string> categoryBackground;
};

/// A vertical list with inertia and springy ends, made by `KWTableView::newList`. However many
/// items it has, it keeps just enough rows to fill its view, and refills them as they scroll out.
class PooledList : public Group {
public:
    static constexpr double kBounceTime = 400;

    /// Throws unless `rowSize` is positive.
    PooledList(PooledListParams params, Ref<bool> isSelectedMode);

    const PooledListParams& params() const { return params_; }
    const std::vector<ListEntry>& itemData() const { return entries_; }
    /// The rows, from the top. Its `y` is the scroll offset: 0 at the start, then negative.
    Group& listItems() const { return *listItems_; }
    /// The headers, from the top.
    const std::vector<Ref<Node>>& headers() const { return headers_; }
    double viewSize() const { return viewSize_; }
    /// The number of rows.
    int numRender() const;

    /// From now on, in every list, the entry that was last held or tapped goes on looking pressed.
    void enableSelected() { *isSelectedMode_ = true; }
    /// Eases to an offset, or as near to it as the list reaches.
    void scrollTo(double yVal = 0, double timeVal = kBounceTime);
    /// Stops every motion and removes the rows and headers.
    void cleanUp();

    // The steps of which the list's behaviour is made. Times are those of the run-time clock.

    /// Makes the first rows.
    void createRender();
    /// Shows an entry in a row, or with null in a new one, which the caller inserts.
    Ref<PooledRow> render(Ref<PooledRow> row, int id);
    /// Moves the rows that have left the view to the end at which others are about to enter.
    void updateRender();
    /// Keeps each header at the top edge for as long as its items pass beneath.
    void moveCat();
    /// Hands a row's touches to `newListItemHandler`.
    void listenTo(PooledRow& row);
    bool newListItemHandler(PooledRow& row, const TouchEvent& event);
    void showHighlight(double time);
    void trackVelocity(double time);
    void scrollList(double time);

private:
    /// The touch that holds the list.
    struct Press {
        Weak<PooledRow> row;
        TouchId id = 0;
        double time = 0;
        double startY = 0;
        double previousY = 0;
    };

    void addHeaders();
    const ListEntry& entry(int id) const { return entries_.at(id - 1); }
    /// The nearest data entry after `id` in the direction of `step`, which is 1 or -1.
    std::optional<int> dataEntryBeyond(int id, int step) const;
    /// From 1 at the top. A negative position counts from the bottom.
    Ref<PooledRow> rowAt(int position) const;
    bool showsFirstEntry() const;
    bool showsLastEntry() const;
    /// False at that end of the list.
    bool recycle(int step);

    double offset() const { return listItems_->y; }
    void setOffset(double offset);
    /// The offset at which the last entry ends with the view; 0 for a list that fits.
    double endOffset() const;

    void beginPress(PooledRow& row, const TouchEvent& event);
    void drag(PooledRow& row, const TouchEvent& event);
    bool endPress(PooledRow& row, const TouchEvent& event);
    void highlight(PooledRow& row);
    void bounceIfBeyondEnds();
    void easeTo(double offset, double time);
    void stopMoving();
    /// Starts a step afresh, to run at every frame.
    void everyFrame(Listener& listener, void (PooledList::*step)(double time));

    PooledListParams params_;
    std::vector<ListEntry> entries_;
    double viewSize_;
    Ref<Group> listItems_;
    std::vector<Ref<Node>> headers_;
    /// Where each header rests among the entries.
    std::vector<double> headerTops_;

    Ref<bool> isSelectedMode_;
    /// An entry and not a row, since rows come to show other entries.
    std::optional<int> highlighted_;
    std::optional<Press> press_;

    double velocity_ = 0;  ///< Content units in a millisecond.
    double scrollTime_ = 0;
    double trackedTime_ = 0;
    std::optional<double> trackedOffset_;
    Transition tween_;
    Listener highlighting_, tracking_, inertia_;
};

}  // namespace kw
