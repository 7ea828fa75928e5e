#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Object.h"

namespace kw {

/// A slot's name, or the number that an unnamed slot was given.
using SlotId = std::variant<int, std::string>;

/// The running animations of one object and one engine, by slot.
class SlotSet {
public:
    enum class Action { Pause, Resume, Cancel };

    virtual ~SlotSet() = default;
    virtual void apply(Action action, const SlotId& id) = 0;
    virtual void applyToAll(Action action) = 0;
};

/// `Handle` has `isActive`, `pause`, `resume` and `cancel`, all harmless once it has ended.
template <class Handle>
class Slots : public SlotSet {
public:
    /// Cancels what the slot held and stores `handle`. Without an id it takes a new number.
    SlotId store(std::optional<SlotId> id, Handle handle) {
        if (id) apply(Action::Cancel, *id);
        std::erase_if(handles_, [](const auto& slot) { return !slot.second.isActive(); });
        if (!id) id = ++lastNumber_;
        handles_[*id] = std::move(handle);
        return *id;
    }

    void apply(Action action, const SlotId& id) override {
        if (const auto slot = handles_.find(id); slot != handles_.end()) run(action, slot->second);
    }

    void applyToAll(Action action) override {
        // A cancel callback may start another animation.
        for (const auto& slot : std::map(handles_)) {
            run(action, slot.second);
        }
    }

private:
    static void run(Action action, Handle handle) {
        switch (action) {
            case Action::Pause: return handle.pause();
            case Action::Resume: return handle.resume();
            case Action::Cancel: return handle.cancel();
        }
    }

    std::map<SlotId, Handle> handles_;
    int lastNumber_ = 0;
};

/// The six operations that the transition slots and the tween slots share. On an object that
/// inherits both they reach only the set that was installed last: the later base class's.
class SlotControls : public virtual Object {
public:
    void pauseTransition(const SlotId& id) { slots_->apply(SlotSet::Action::Pause, id); }
    void resumeTransition(const SlotId& id) { slots_->apply(SlotSet::Action::Resume, id); }
    void cancelTransition(const SlotId& id) { slots_->apply(SlotSet::Action::Cancel, id); }
    void pauseAllTransitions() { slots_->applyToAll(SlotSet::Action::Pause); }
    void resumeAllTransitions() { slots_->applyToAll(SlotSet::Action::Resume); }
    void cancelAllTransitions() { slots_->applyToAll(SlotSet::Action::Cancel); }

protected:
    SlotControls() = default;
    void installSlots(SlotSet& slots) { slots_ = &slots; }

private:
    SlotSet* slots_ = nullptr;
};

}  // namespace kw
