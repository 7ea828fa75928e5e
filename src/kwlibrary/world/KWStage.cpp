/*
 * Turns buffered records into live items as their rectangles come into view, and removes items
 * that have left it. An update runs in a fixed order: queued removals, items out of frame, refill
 * of a low buffer, and then a scan that inserts or drops records. Both lists are kept newest first
 * but walked from a copy, oldest first, since factories and event listeners may change them
 * midway. Rectangles are compared in content coordinates, so moving the group is enough to change
 * what is in view.
 */
#include "kwlibrary/world/KWStage.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/system/EventChannel.h"

namespace kw {
namespace {

/// How far the default frames reach beyond the screen, in content units.
constexpr double kFrameMargin = 30;
constexpr int kDefaultMaximumBufferSize = 20;

// Kept as a component of the group, so that all stages filling one group share one signal.
struct GroupEvents : Component {
    Signal<const StageEvent&> signal;
};

template <class T>
void takeIfGiven(T& setting, const T& given) {
    // An empty std::function counts as absent just like an empty optional, so a callback can be
    // replaced but not cleared this way.
    if (given) setting = given;
}

template <class T>
bool holds(const std::vector<Ref<T>>& list, const Ref<T>& entry) {
    // Compares references, so two records with equal contents remain distinct.
    return std::find(list.begin(), list.end(), entry) != list.end();
}

/// A copy of a list that is kept newest first, for a walk during which the list may change.
template <class T>
std::vector<T> oldestFirst(const std::vector<T>& list) {
    // The copied references also keep entries alive that are dropped from the list during the
    // walk.
    return {list.rbegin(), list.rend()};
}

StageConfiguration defaultConfiguration() {
    // The exit offsets stay absent here, which lets the remove frame follow the insert frame until
    // they are given.
    const Bounds& frame = Stages::shared().defaultFrame();
    return {.shouldAddItemOnUpdate = true,
            .minimumBufferSize = 0,
            .maximumBufferSize = kDefaultMaximumBufferSize,
            .stageOffsetLeft = frame.xMin,
            .stageOffsetRight = frame.xMax,
            .stageOffsetTop = frame.yMin,
            .stageOffsetBottom = frame.yMax};
}

}  // namespace

Signal<const StageEvent&>& stageEvents(Group& group) {
    GroupEvents* events = group.component<GroupEvents>();
    return (events ? *events : group.addComponent(make<GroupEvents>())).signal;
}

void Stages::load() {
    // For a screen from 0 to 320 across, the frame runs from -30 to 350.
    defaultFrame_ = {screenLeft() - kFrameMargin, screenTop() - kFrameMargin,
                     screenRight() + kFrameMargin, screenBottom() + kFrameMargin};
}

KWStage::KWStage(StageParams params)
    : group_(params.group), configuration_(defaultConfiguration()) {
    // Set before the configuration is applied, because that ends with a buffer check which may
    // already need this callback. A callback in the configuration itself takes its place.
    configuration_.addNewItemParamsToBuffer = std::move(params.addItemParamsToBuffer);
    KWStage::setConfiguration(params.configuration);
}

void KWStage::setConfiguration(const StageConfiguration& configuration) {
    using C = StageConfiguration;
    // Takes member pointers of mixed types and applies takeIfGiven to each in turn.
    const auto take = [&](auto... settings) {
        (takeIfGiven(configuration_.*settings, configuration.*settings), ...);
    };
    // Emptied before the new settings apply, so the check at the end measures an empty buffer: any
    // minimum above 0 asks for records at once.
    clearBuffer();
    take(&C::shouldAddItemOnUpdate, &C::minimumBufferSize, &C::maximumBufferSize);
    take(&C::stageOffsetLeft, &C::stageOffsetRight, &C::stageOffsetTop, &C::stageOffsetBottom);
    take(&C::stageExitOffsetLeft, &C::stageExitOffsetRight);
    take(&C::stageExitOffsetTop, &C::stageExitOffsetBottom);
    take(&C::addNewItemParamsToBuffer, &C::onFinish);
    updateBuffer();
}

void KWStage::update(std::optional<int> tick) {
    // A listener may let go of the last reference to this stage while the update is still running.
    const auto keep = keepAlive();
    // A given tick also becomes the base for later counting: update(10) followed by update() gives
    // 11.
    tick_ = tick.value_or(tick_ + 1);
    // The queue is emptied before the removals run, so an item queued by a listener meanwhile
    // waits for the next update instead of being lost.
    removeItemsFromStage(std::exchange(itemsToRemove_, {}));
    removeItemsOutOfFrame();
    updateBuffer();
    scanBuffer();
}

void KWStage::removeItemsOutOfFrame() {
    for (const auto& item : oldestFirst(items_)) {
        if (shouldRemoveItem(*item)) removeItemFromStage(item);
    }
}

void KWStage::scanBuffer() {
    for (const auto& params : oldestFirst(itemParamsBuffer_)) {
        // Looked up afresh for each record: earlier insertions may have removed it or shifted its
        // position.
        const auto position = bufferPositionOf(params);
        if (!position) continue;
        // With adding switched off, the insert test is not made, so no record starts its wait. A
        // record in view but still waiting reaches the second test, which keeps it because it is
        // in frame.
        if (*configuration_.shouldAddItemOnUpdate && shouldInsertItemWithParams(*params)) {
            addItemFromBuffer(*position);
        } else if (shouldRemoveItemParams(*params)) {
            removeParamsFromBuffer(params);
        }
    }
}

void KWStage::finish() {
    // Works on a copy, so the callback may replace onFinish through setConfiguration. It runs
    // before the removal and still finds the items in place.
    if (const auto onFinish = configuration_.onFinish) onFinish(*this);
    removeAllItemsFromStage();
}

// The buffer

void KWStage::addParamsToBuffer(Ref<StageItemParams> params) {
    // Inserting at the front raises the position of every waiting record by one.
    itemParamsBuffer_.insert(itemParamsBuffer_.begin(), std::move(params));
}

void KWStage::removeParamsFromBuffer(const Ref<StageItemParams>& params) {
    if (const auto position = bufferPositionOf(params)) removeParamsFromBuffer(*position);
}

std::optional<int> KWStage::bufferPositionOf(const Ref<StageItemParams>& params) const {
    const auto found = std::find(itemParamsBuffer_.begin(), itemParamsBuffer_.end(), params);
    if (found == itemParamsBuffer_.end()) return std::nullopt;
    return static_cast<int>(found - itemParamsBuffer_.begin()) + 1;
}

void KWStage::removeParamsFromBuffer(int position) {
    // A position out of range is ignored here, whereas addItemFromBuffer treats it as an error.
    if (position < 1 || position > std::ssize(itemParamsBuffer_)) return;
    itemParamsBuffer_.erase(itemParamsBuffer_.begin() + (position - 1));
}

void KWStage::updateBuffer() {
    // With a minimum of 3, two records are low and three are not; with 0 the buffer is never low.
    if (std::ssize(itemParamsBuffer_) >= *configuration_.minimumBufferSize) return;
    // Sent before the refill, which runs once even if listeners have added enough records, and is
    // not repeated if the buffer is still low.
    dispatchLowBufferItemStageEvent();
    if (const auto refill = configuration_.addNewItemParamsToBuffer) refill(*this);
}

// Items

StageItem KWStage::addItem(const StageItemParams& params) {
    const auto node = params.newItem ? params.newItem(params) : nullptr;
    check(node != nullptr, "A stage's record gave no item");
    return {.node = requireGroup().insert(node)};
}

void KWStage::addItemToStage(Ref<StageItemParams> params) {
    // The item is made before it is listed, so a factory that fails leaves no entry behind.
    const auto item = make<StageItem>(addItem(*params));
    item->params = std::move(params);
    items_.insert(items_.begin(), item);
    dispatchAddItemStageEvent(item);
}

void KWStage::addItemFromBuffer(int position) {
    check(position >= 1 && position <= std::ssize(itemParamsBuffer_),
          "A stage's buffer has no record at that position");
    // Holds the record itself, since the factory and the Add listeners may shift positions before
    // it is taken out of the buffer.
    const auto params = itemParamsBuffer_[position - 1];
    addItemToStage(params);
    removeParamsFromBuffer(params);
}

void KWStage::removeItem(const StageItem& item) {
    if (item.node) item.node->removeSelf();
}

void KWStage::removeItemFromStage(Ref<StageItem> item) {
    // The flag stops a Remove listener from removing the same item again while it is still listed.
    if (!holds(items_, item) || std::exchange(item->isLeaving, true)) return;
    // Remove goes out while the item is listed and its node is in place; DidRemove follows when
    // both steps are done. The by-value parameter keeps the item alive past the erase.
    dispatchRemoveItemStageEvent(item);
    std::erase(items_, item);
    removeItem(*item);
    dispatchDidRemoveItemStageEvent(item);
}

void KWStage::removeItemsFromStage(const std::vector<Ref<StageItem>>& items) {
    // The argument may be items_ itself, which each removal shortens, hence the copy.
    for (const auto& item : oldestFirst(items)) {
        removeItemFromStage(item);
    }
}

void KWStage::removeAllItemsFromStage() {
    removeItemsFromStage(items_);
    // Cleared after the removals, so that whatever their listeners queued or buffered goes too.
    itemsToRemove_.clear();
    clearBuffer();
}

// Frames

Group& KWStage::requireGroup() const {
    check(group() != nullptr, "This stage has no group");
    return *group_;
}

Bounds KWStage::getItemParamsRect(const StageItemParams& params) const {
    return requireGroup().contentTransform().apply(boundsAround(
        {params.triggerX, params.triggerY}, params.triggerWidth, params.triggerHeight));
}

Bounds KWStage::getInsertFrameAbsolute() const {
    return {*configuration_.stageOffsetLeft, *configuration_.stageOffsetTop,
            *configuration_.stageOffsetRight, *configuration_.stageOffsetBottom};
}

Bounds KWStage::getRemoveFrameAbsolute() const {
    const Bounds insertFrame = getInsertFrameAbsolute();
    // Each edge falls back by itself, so giving only a left exit offset leaves the other three at
    // the insert frame.
    return {configuration_.stageExitOffsetLeft.value_or(insertFrame.xMin),
            configuration_.stageExitOffsetTop.value_or(insertFrame.yMin),
            configuration_.stageExitOffsetRight.value_or(insertFrame.xMax),
            configuration_.stageExitOffsetBottom.value_or(insertFrame.yMax)};
}

Bounds KWStage::getInsertFrame() const {
    return requireGroup().contentTransform().inverse().apply(getInsertFrameAbsolute());
}

Bounds KWStage::getRemoveFrame() const {
    return requireGroup().contentTransform().inverse().apply(getRemoveFrameAbsolute());
}

Vec2 KWStage::getStageOffset() const {
    return requireGroup().contentToLocal({0, 0});
}

bool KWStage::rectIsInFrame(const Bounds& rect) const {
    return rect.intersects(getInsertFrameAbsolute());
}

bool KWStage::rectIsOutOfFrame(const Bounds& rect) const {
    // Both frames must be missed. With an insert frame up to 350 and a remove frame up to 320, an
    // item at 330 to 340 stays; otherwise it would go on the update after it was made.
    return !rect.intersects(getRemoveFrameAbsolute()) && !rectIsInFrame(rect);
}

bool KWStage::shouldInsertItemWithParams(StageItemParams& params) const {
    if (!rectIsInFrame(getItemParamsRect(params))) return false;
    if (!params.triggerTick) return true;
    // The wait begins at the first sighting and is not reset if the rectangle leaves view. First
    // seen at tick 10 with a triggerTick of 3, the record is due from tick 13, provided it is in
    // view then.
    if (!params.startingTick) params.startingTick = tick_;
    return *params.triggerTick <= tick_ - *params.startingTick;
}

bool KWStage::shouldRemoveItemParams(const StageItemParams& params) const {
    return params.isRemovable && rectIsOutOfFrame(getItemParamsRect(params));
}

bool KWStage::shouldRemoveItem(const StageItem& item) const {
    // A node removed by other code counts as gone, so its entry is cleared from the list; this is
    // tested before its bounds are asked for.
    if (item.node) return item.node->isRemoved() || rectIsOutOfFrame(item.node->contentBounds());
    return rectIsOutOfFrame(requireGroup().contentTransform().apply(item.placeholder));
}

Bounds KWStage::boundsAround(Vec2 centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2,
            centre.y + height / 2};
}

// Events

void KWStage::dispatchStageEvent(StageEvent event) {
    event.target = this;
    // The group is held weakly; once it is gone, only the global listeners hear the event.
    if (group_) stageEvents(*group_).emit(event);
    dispatchGlobal(event);
}

void KWStage::dispatchAddItemStageEvent(const Ref<StageItem>& item) {
    dispatchStageEvent({.phase = StagePhase::Add, .item = item});
}

void KWStage::dispatchRemoveItemStageEvent(const Ref<StageItem>& item) {
    dispatchStageEvent({.phase = StagePhase::Remove, .item = item});
}

void KWStage::dispatchDidRemoveItemStageEvent(const Ref<StageItem>& item) {
    dispatchStageEvent({.phase = StagePhase::DidRemove, .item = item});
}

void KWStage::dispatchLowBufferItemStageEvent() {
    dispatchStageEvent({.phase = StagePhase::LowBuffer});
}

}  // namespace kw
