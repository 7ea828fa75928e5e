#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Group.h"

namespace kw {

class KWStage;

/// An item that may be made later. Derive from it to give the factory more to go by.
struct StageItemParams {
    virtual ~StageItemParams() = default;

    /// The centre and size of the rectangle that has to come into view, in the group's coordinates.
    double triggerX = 0, triggerY = 0;
    double triggerWidth = 0, triggerHeight = 0;
    /// Updates to wait after the first one that finds the rectangle in view.
    std::optional<int> triggerTick;
    /// The tick of that update. The stage sets it unless it is set already.
    std::optional<int> startingTick;
    /// The record is dropped once its rectangle is outside both frames.
    bool isRemovable = false;
    std::function<Ref<Node>(const StageItemParams&)> newItem;
};

/// A live item: a node, or a rectangle that only stands in for one.
struct StageItem {
    /// In the group's coordinates.
    Vec2 position() const { return node ? node->position() : placeholder.center(); }

    Ref<Node> node;
    /// What measures an item without a node, in the group's coordinates.
    Bounds placeholder;
    Ref<StageItemParams> params;  ///< What it was made from.
    bool isLeaving = false;       ///< From its `Remove` event on.
};

enum class StagePhase { Add, Remove, DidRemove, LowBuffer };

struct StageEvent {
    StagePhase phase = StagePhase::Add;
    KWStage* target = nullptr;
    Ref<StageItem> item;  ///< Null for `LowBuffer`.
};

/// The events of the stages that fill `group`.
Signal<const StageEvent&>& stageEvents(Group& group);

/// What all stages share.
class Stages : public Service<Stages> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWStage";

    /// The screen as it was when the module loaded, with a margin.
    const Bounds& defaultFrame() const { return defaultFrame_; }

private:
    void load() override;

    Bounds defaultFrame_;
};

/// What is absent keeps the value that it had.
struct StageConfiguration {
    std::optional<bool> shouldAddItemOnUpdate;  ///< True at first.
    /// A buffer with fewer records is low; 0 at first.
    std::optional<int> minimumBufferSize;
    /// For whoever refills the buffer: the stage does not enforce it. 20 at first.
    std::optional<int> maximumBufferSize;
    /// The insert frame, in content coordinates; at first a little larger than the screen.
    std::optional<double> stageOffsetLeft, stageOffsetRight, stageOffsetTop, stageOffsetBottom;
    /// The remove frame. An edge that was never given follows the insert frame's.
    std::optional<double> stageExitOffsetLeft, stageExitOffsetRight;
    std::optional<double> stageExitOffsetTop, stageExitOffsetBottom;
    std::function<void(KWStage&)> addNewItemParamsToBuffer;
    std::function<void(KWStage&)> onFinish;
};

struct StageParams {
    Weak<Group> group;
    StageConfiguration configuration;
    /// Asked for more records whenever the buffer is low.
    std::function<void(KWStage&)> addItemParamsToBuffer;
};

/// Streams items into a group as it moves: a buffered record becomes an item when it meets the
/// insert frame, and an item goes when it has left both that and the remove frame. Rectangles that
/// only touch meet. The owner calls `update`.
///
/// Listeners and factories may change the lists: an update skips what has gone meanwhile, and
/// leaves for the next one what was added to the list that it is going through.
///
/// A subclass may replace any operation, and the stage's own steps then go through it.
class KWStage : public virtual Object {
public:
    /// Already makes one check for a low buffer.
    explicit KWStage(StageParams params = {});

    Group* group() const { return group_.get(); }
    int tick() const { return tick_; }
    int maximumBufferSize() const { return *configuration_.maximumBufferSize; }

    /// Empties the buffer, takes what is given, and checks for a low buffer.
    virtual void setConfiguration(const StageConfiguration& configuration);
    virtual void init() { update(); }
    /// Removes what is queued or out of view, checks for a low buffer, and then makes the items
    /// that are due, in the order in which they were buffered. Without `tick` it counts one on.
    virtual void update(std::optional<int> tick);
    void update() { update(std::nullopt); }
    /// Calls `onFinish` and removes everything. The stage can be filled again.
    virtual void finish();

    /// The items that the next update removes.
    const std::vector<Ref<StageItem>>& itemsToRemove() const { return itemsToRemove_; }

    /// The waiting records, the newest first. Positions count from 1.
    const std::vector<Ref<StageItemParams>>& itemParamsBuffer() const { return itemParamsBuffer_; }
    virtual void addParamsToBuffer(Ref<StageItemParams> params);
    virtual void removeParamsFromBuffer(const Ref<StageItemParams>& params);
    virtual void removeParamsFromBuffer(int position);
    virtual void clearBuffer() { itemParamsBuffer_.clear(); }
    /// If the buffer is low, says so and asks for more.
    virtual void updateBuffer();

    /// The live items, the newest first.
    const std::vector<Ref<StageItem>>& items() const { return items_; }
    /// The newest item and the oldest; null on an empty stage.
    virtual Ref<StageItem> lastItem() const { return items_.empty() ? nullptr : items_.front(); }
    virtual Ref<StageItem> firstItem() const { return items_.empty() ? nullptr : items_.back(); }
    /// Makes the record's item and puts it into the group, without listing it.
    virtual StageItem addItem(const StageItemParams& params);
    virtual void addItemToStage(Ref<StageItemParams> params);
    virtual void addItemFromBuffer(int position);
    /// Destroys the item, without taking it off the list.
    virtual void removeItem(const StageItem& item);
    /// Does nothing for an item that is not on the stage.
    virtual void removeItemFromStage(Ref<StageItem> item);
    /// From the last of the list to its first.
    virtual void removeItemsFromStage(const std::vector<Ref<StageItem>>& items);
    /// Empties the buffer too.
    virtual void removeAllItemsFromStage();
    virtual void removeItemOnUpdate(Ref<StageItem> item) {
        itemsToRemove_.push_back(std::move(item));
    }

    // In content coordinates.
    virtual Bounds getItemParamsRect(const StageItemParams& params) const;
    virtual Bounds getInsertFrameAbsolute() const;
    virtual Bounds getRemoveFrameAbsolute() const;
    virtual bool rectIsInFrame(const Bounds& rect) const;
    virtual bool rectIsOutOfFrame(const Bounds& rect) const;

    // In the group's coordinates.
    virtual Bounds getInsertFrame() const;
    virtual Bounds getRemoveFrame() const;
    /// Where the content origin lies.
    virtual Vec2 getStageOffset() const;

    /// Starts the record's wait when it first finds it in view.
    virtual bool shouldInsertItemWithParams(StageItemParams& params) const;
    virtual bool shouldRemoveItemParams(const StageItemParams& params) const;
    virtual bool shouldRemoveItem(const StageItem& item) const;

    /// Sends an event of this stage to the group's listeners, and then to `globalEvents`.
    virtual void dispatchStageEvent(StageEvent event);
    virtual void dispatchAddItemStageEvent(const Ref<StageItem>& item);
    virtual void dispatchRemoveItemStageEvent(const Ref<StageItem>& item);
    virtual void dispatchDidRemoveItemStageEvent(const Ref<StageItem>& item);
    virtual void dispatchLowBufferItemStageEvent();

protected:
    /// Throws when there is no group.
    Group& requireGroup() const;
    static Bounds boundsAround(Vec2 centre, double width, double height);

private:
    void removeItemsOutOfFrame();
    void scanBuffer();
    std::optional<int> bufferPositionOf(const Ref<StageItemParams>& params) const;

    Weak<Group> group_;
    StageConfiguration configuration_;
    std::vector<Ref<StageItem>> items_;
    std::vector<Ref<StageItem>> itemsToRemove_;
    std::vector<Ref<StageItemParams>> itemParamsBuffer_;
    int tick_ = 0;
};

}  // namespace kw
