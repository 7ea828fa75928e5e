/*
 * Lays the items out once as entries with fixed heights, then scrolls by moving `listItems_` while
 * a few rows are refilled with whichever entries come near the view. Dragging, inertia and easing
 * all go through `setOffset`, which brings headers and rows into line with the new offset. A touch
 * passes through `beginPress`, `drag` and `endPress`; the velocity measured meanwhile feeds
 * `scrollList`, which hands over to an easing once the list is beyond an end. The constructor
 * makes the headers but no rows, so `createRender` has to follow. Entry ids count headers too,
 * while row positions count rows alone.
 */
#include "kwlibrary/kits/controls/PooledList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Image.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "platform/system/Viewport.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

// Also the place, counted from the bottom, of the row that `updateRender` watches, so one row is
// still in hand below it when recycling starts.
constexpr int kSpareRows = 2;
constexpr double kTapReach = 10;
constexpr double kHighlightDelay = 100;
/// The share of its velocity that the list keeps from frame to frame.
constexpr double kFriction = 0.9;
constexpr double kRestVelocity = 0.01;

constexpr Color kHeaderColor = Color::gray(0.3);
constexpr double kHeaderFontSize = 14;
constexpr double kHeaderTextLeft = 20;

/// A bar that hangs from its top-left corner.
Ref<Node> newHeader(const Value& category, const PooledListParams& params) {
    const double width = params.row.bgWidth.value_or(viewport().contentSize.width);
    Ref<Node> bar;
    if (const auto& file = params.categoryBackground) {
        bar = Image::fromFile({.file = *file, .width = width, .height = kListHeaderHeight});
    }
    // Reached without a picture file, and also when the picture could not be made.
    if (!bar) bar = make<Rect>({.width = width, .height = kListHeaderHeight, .fill = kHeaderColor});
    bar->setAnchor(ReferencePoint::TopLeft);
    bar->x = params.row.offsetX;

    const auto header = make<Group>();
    header->insert(bar);
    const auto title = header->add<Text>({.text = category.toString(),
                                          .x = kHeaderTextLeft,
                                          .y = kListHeaderHeight / 2,
                                          .font = kSystemFontBold,
                                          .fontSize = kHeaderFontSize});
    title->setAnchor(ReferencePoint::CenterLeft);
    // A row that has slid beneath a header must not be tapped through it.
    header->touch.listen([](const TouchEvent&) { return true; });
    return header;
}

}  // namespace

// `entries_` is built from `params_`, so `params_` must stay declared before it in the class.
PooledList::PooledList(PooledListParams params, Ref<bool> isSelectedMode)
    : params_(std::move(params)),
      entries_(listEntries(params_.data, params_.rowSize, params_.cat, params_.order)),
      viewSize_(viewport().contentSize.height - params_.top - params_.bottom),
      listItems_(add<Group>()),
      isSelectedMode_(std::move(isSelectedMode)) {
    check(params_.rowSize > 0, "A list's rows need a height");
    y = params_.top;
    addHeaders();
}

// With a view of 412 and rows of 60, 7 rows fill the view and 2 are spare, which makes 9. A
// shorter list gets one row for each item.
int PooledList::numRender() const {
    const double filling = std::ceil(std::max(viewSize_, 0.0) / params_.rowSize) + kSpareRows;
    return static_cast<int>(std::min(filling, static_cast<double>(params_.data.size())));
}

void PooledList::scrollTo(double yVal, double timeVal) {
    // `std::clamp` needs its bounds in order; `endOffset` is at most 0, which guarantees that.
    easeTo(std::clamp(yVal, endOffset(), 0.0), timeVal);
}

void PooledList::cleanUp() {
    stopMoving();
    highlighting_.remove();
    tracking_.remove();
    press_.reset();
    headers_.clear();
    // `listItems_` leaves the display but is still owned here, so `offset` and `rowAt` go on
    // working on an empty group.
    listItems_->removeChildren();
    removeChildren();
}

// Rows and headers

void PooledList::createRender() {
    listItems_->removeChildren();
    int id = 0;
    for (int count = 0; count < numRender(); ++count) {
        // Starting from 0, this finds the first data entry and then each next one. It has a value
        // each time, because there are no more rows than items and each item has one data entry.
        id = dataEntryBeyond(id, 1).value();
        listItems_->insert(render(nullptr, id));
    }
}

Ref<PooledRow> PooledList::render(Ref<PooledRow> row, int id) {
    if (!row) {
        row = make<PooledRow>(params_.row);
        listenTo(*row);
    }
    row->fill(entry(id).item, id);
    row->y = entry(id).y;
    // The row may have shown another entry before, so its pressed look is set anew from the
    // entry's id.
    row->setPressed(*isSelectedMode_ && id == highlighted_);
    return row;
}

void PooledList::updateRender() {
    // With a single row, position -2 would come out as 0, which is no row.
    if (listItems_->numChildren() < kSpareRows) return;
    const auto endsTooEarly = [this] {
        // In the coordinates of `listItems_` the view runs from `-offset()` to `viewSize_ -
        // offset()`. Rows are needed below as soon as the last but one ends above the lower edge,
        // and above as soon as the first starts below the upper edge. The loops let a long jump
        // refill many rows in one call.
        const auto row = rowAt(-kSpareRows);
        return row && row->y + params_.rowSize < viewSize_ - offset();
    };
    const auto startsTooLate = [this] { return rowAt(1) && rowAt(1)->y > -offset(); };
    if (endsTooEarly()) {
        while (endsTooEarly() && recycle(1)) {
        }
    } else {
        while (startsTooLate() && recycle(-1)) {
        }
    }
}

bool PooledList::recycle(int step) {
    // For step 1, the leading row is the bottom one and the trailing row the top one; for -1 they
    // change places. The trailing row is refilled with the entry beyond the leading one, which
    // keeps the rows in entry order, as `rowAt` and the end tests require.
    const auto leading = rowAt(-step);
    const auto trailing = rowAt(step);
    const auto id = leading && trailing ? dataEntryBeyond(leading->id(), step) : std::nullopt;
    if (!id) return false;
    listItems_->insertAt(step > 0 ? listItems_->numChildren() : 1, render(trailing, *id));
    return true;
}

void PooledList::addHeaders() {
    for (const ListEntry& candidate : entries_) {
        if (candidate.kind != ListEntry::Kind::Header) continue;
        // Headers are children of the list itself, added after `listItems_`. They therefore lie
        // over the rows and do not scroll with them; `moveCat` has to place them.
        headers_.push_back(insert(newHeader(candidate.item, params_)));
        headerTops_.push_back(candidate.y);
    }
    moveCat();
}

void PooledList::moveCat() {
    // Backgrounds reach half a row above their entries, and the headers keep in line with them.
    const double lift = params_.row.defaultImage ? params_.rowSize / 2 : 0;
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        // A header follows its entries down but stops at the top edge, until the next header
        // pushes it out. With headers resting at 0 and 144 and an offset of -130, the second
        // stands at 14 and the first at 14 - 24 = -10, before the lift.
        double top = std::max(headerTops_[i] + offset(), 0.0);
        if (i + 1 < headers_.size()) {
            top = std::min(top, headerTops_[i + 1] + offset() - kListHeaderHeight);
        }
        headers_[i]->y = top - lift;
    }
}

std::optional<int> PooledList::dataEntryBeyond(int id, int step) const {
    for (id += step; id >= 1 && id <= std::ssize(entries_); id += step) {
        if (entry(id).kind == ListEntry::Kind::Data) return id;
    }
    return std::nullopt;
}

Ref<PooledRow> PooledList::rowAt(int position) const {
    // With 9 rows, -1 becomes 9 and -2 becomes 8.
    if (position < 0) position += listItems_->numChildren() + 1;
    return std::dynamic_pointer_cast<PooledRow>(listItems_->childAt(position));
}

bool PooledList::showsFirstEntry() const {
    // Asks which entry the top row holds, not whether it is in view. Without rows both end tests
    // are false, so an empty list does not bounce.
    return rowAt(1) && !dataEntryBeyond(rowAt(1)->id(), -1);
}

bool PooledList::showsLastEntry() const {
    return rowAt(-1) && !dataEntryBeyond(rowAt(-1)->id(), 1);
}

// Touches

void PooledList::listenTo(PooledRow& row) {
    row.touch.listen(
        *this, [this, &row](const TouchEvent& event) { return newListItemHandler(row, event); });
}

bool PooledList::newListItemHandler(PooledRow& row, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        // A second finger waits for the first.
        if (!press_ || !stage().isTouchDown(press_->id)) beginPress(row, event);
    } else if (press_ && press_->id == event.id && press_->row.get() == &row) {
        if (event.isOver()) return endPress(row, event);
        drag(row, event);
    }
    return true;
}

void PooledList::beginPress(PooledRow& row, const TouchEvent& event) {
    // The focus keeps the touch with this row even when the finger slides onto another one.
    stage().setFocus(row, event.id);
    press_ = {&row, event.id, event.time, event.y, event.y};
    stopMoving();
    everyFrame(tracking_, &PooledList::trackVelocity);
    if (row.isPressable()) everyFrame(highlighting_, &PooledList::showHighlight);
}

void PooledList::drag(PooledRow& row, const TouchEvent& event) {
    // Movement before the delay is over means scrolling, so the pending highlight is dropped.
    highlighting_.remove();
    if (!*isSelectedMode_) row.setPressed(false);
    const double delta = event.y - std::exchange(press_->previousY, event.y);
    const bool isHeldBack = (showsFirstEntry() && offset() > params_.top) ||
                            (showsLastEntry() && offset() < params_.bottom);
    // When held back, the list goes 5 units for 10 of the finger.
    setOffset(offset() + (isHeldBack ? delta / 2 : delta));
}

bool PooledList::endPress(PooledRow& row, const TouchEvent& event) {
    // Only the start and end heights are compared: a difference of 9 is still a tap, 10 is not.
    // This has to be read before `press_` is reset.
    const bool isTap = row.contentBounds().contains(event.position()) &&
                       std::abs(event.y - press_->startY) < kTapReach;
    press_.reset();
    stage().releaseFocus(row);
    highlighting_.remove();
    tracking_.remove();
    // The first inertia step then covers the time since the release, not the time since some
    // earlier scroll.
    scrollTime_ = event.time;
    everyFrame(inertia_, &PooledList::scrollList);

    // A tap can end before `showHighlight` was due. It moves the mark to this row if an earlier
    // press has set one.
    if (isTap && highlighted_) highlight(row);
    if (!*isSelectedMode_) row.setPressed(false);
    // This is a copy, so the function object survives even if the call does away with the row.
    const auto onRelease = row.params().onRelease;
    return isTap && onRelease ? onRelease(event, row) : true;
}

void PooledList::showHighlight(double time) {
    // Runs at each frame until the touch has lasted more than 100 milliseconds, then once more to
    // mark the row.
    if (press_ && time - press_->time <= kHighlightDelay) return;
    highlighting_.remove();
    if (press_ && press_->row) highlight(*press_->row);
}

void PooledList::highlight(PooledRow& row) {
    for (int position = 1; position <= listItems_->numChildren(); ++position) {
        if (const auto other = rowAt(position)) other->setPressed(false);
    }
    row.setPressed(true);
    highlighted_ = row.id();
}

// Motion

void PooledList::setOffset(double offset) {
    // The offset comes first, since both calls below read it back through `offset`.
    listItems_->y = offset;
    moveCat();
    updateRender();
}

double PooledList::endOffset() const {
    const double headerRoom = kListHeaderHeight * static_cast<double>(headerTops_.size());
    const double rowRoom = params_.rowSize * static_cast<double>(params_.data.size());
    // Ten rows of 60 and two headers in a view of 400 give 400 - 600 - 48 = -248.
    return std::min(std::ceil(viewSize_ - rowRoom - headerRoom), 0.0);
}

void PooledList::trackVelocity(double time) {
    // The end of the touch went elsewhere if somebody took the focus away.
    if (!press_ || !stage().isTouchDown(press_->id)) tracking_.remove();
    const double elapsed = time - std::exchange(trackedTime_, time);
    // A move of 8 units in 16 milliseconds gives 0.5. A finger that rests brings this to 0, so
    // letting go after a pause does not fling the list.
    if (trackedOffset_ && elapsed > 0) velocity_ = (offset() - *trackedOffset_) / elapsed;
    trackedOffset_ = offset();
}

void PooledList::scrollList(double time) {
    // Even at rest the step runs to its end, so a list let go without speed beyond an end is still
    // brought back.
    if (std::abs(velocity_) < kRestVelocity) stopMoving();
    const double elapsed = time - std::exchange(scrollTime_, time);
    velocity_ *= kFriction;
    // From -100 at a velocity of 0.5, a frame of 16 milliseconds slows it to 0.45, moves it 7.2
    // and rounds -92.8 down to -93.
    setOffset(std::floor(offset() + velocity_ * elapsed));
    bounceIfBeyondEnds();
}

void PooledList::bounceIfBeyondEnds() {
    // A list that is longer than its view may stay up to half a row beyond its end.
    const double slack = endOffset() < 0 ? params_.rowSize / 2 : 0;
    // With rows of 60 and an end offset of -248, the list returns from above 0 or from below -278.
    // A list that fits returns from any negative offset.
    if (showsFirstEntry() && offset() > 0) {
        easeTo(0, kBounceTime);
    } else if (showsLastEntry() && offset() < endOffset() - slack) {
        easeTo(endOffset(), kBounceTime);
    }
}

void PooledList::easeTo(double target, double time) {
    // Comes before the new tween is stored, as it cancels whatever `tween_` holds. Inertia and
    // easing would otherwise both set the offset.
    stopMoving();
    const AnimatedNumber number = {.get = [this] { return offset(); },
                                   .set = [this](double value) { setOffset(value); },
                                   .value = target};
    tween_ =
        transitions().to(*this, {.time = time, .transition = Ease::OutQuad, .numbers = {number}});
}

void PooledList::stopMoving() {
    velocity_ = 0;
    inertia_.remove();
    tween_.cancel();
}

void PooledList::everyFrame(Listener& listener, void (PooledList::*step)(double time)) {
    // Removing the old listener first keeps a step from running twice in a frame.
    listener.remove();
    listener = eventLoop().enterFrame.listen(
        *this, [this, step](const FrameEvent& frame) { (this->*step)(frame.time); });
}

}  // namespace kw
