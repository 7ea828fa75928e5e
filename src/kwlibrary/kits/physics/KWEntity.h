#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "kwlibrary/core/KWTimer.h"
#include "kwlibrary/ui/KWTransitionImproved.h"

namespace kw {

class KWEntity;

struct EntityCallbacks {
    std::function<void(KWEntity&)> onInit, onPause, onResume, onFinish;
};

/// A lighter life cycle than a game object's: timers and tweens that follow five fixed
/// notifications. Inherit it, or `extend` a node with one.
class KWEntity : public TimerControls, public TweenControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWEntity";

    static constexpr std::string_view kPauseNotification = "pauseEvent";
    static constexpr std::string_view kResumeNotification = "resumeEvent";
    /// Finishes the entity and initialises it again.
    static constexpr std::string_view kRestartNotification = "restartEvent";
    // Either of these finishes it.
    static constexpr std::string_view kGameOverNotification = "kGameOverNotification";
    static constexpr std::string_view kExitGameNotification = "kExitGameNotification";

    explicit KWEntity(EntityCallbacks initial = {}) : callbacks(std::move(initial)) {}

    /// Gives a node an entity that ends with it, and that `node.component<KWEntity>()` finds. A
    /// node that has one keeps it, with both flags cleared and, if given, these callbacks.
    static KWEntity& extend(Node& node, std::optional<EntityCallbacks> callbacks = {});

    EntityCallbacks callbacks;
    // Each is set before its callback runs. Clear both to use a finished entity again.
    bool initialized = false;
    bool finished = false;

    /// Starts listening to the notifications, unless initialised or finished already.
    void init();
    // These two look at neither flag.
    void doPause();
    void resume();
    /// Stops the timers, the tweens and the listening, unless finished already.
    void finish();

private:
    void restart();
    /// Takes a copy, since a callback may replace itself.
    void call(std::function<void(KWEntity&)> callback);

    Listeners notifications_;
};

}  // namespace kw
